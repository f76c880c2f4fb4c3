#pragma once
// The lazily created singleton base of the main part (HttpClient, VersionModel, ...).
//
//   class HttpClient : public MainBaseClass<HttpClient> { public: HttpClient(); ... };
//   HttpClient::getInstance().post(...);
//
// Each T has its own lock, held while the instance is looked up and, when missing, made,
// so concurrent first calls make one T. A constructor that throws leaves no instance, and
// the next call tries again. The instance lives until the process ends; listeners that it
// registers use Listener::unowned.
#include <mutex>

template <class T>
class MainBaseClass {
  public:
    static T& getInstance() {
        std::lock_guard lock(syslock());
        if (!_instance) _instance = new T();  // kept until the process ends
        return *_instance;
    }

  protected:
    MainBaseClass() = default;
    ~MainBaseClass() = default;

  private:
    static std::recursive_mutex& syslock() {
        static std::recursive_mutex lock;
        return lock;
    }
    static inline T* _instance = nullptr;
};
