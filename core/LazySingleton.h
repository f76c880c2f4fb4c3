#pragma once
// A lazily created singleton that lives until the process ends: the one implementation
// behind the singleton bases MainBaseClass (core/) and BaseClass (framework/).
//
//   class HttpClient : public MainBaseClass<HttpClient> {
//     private:
//       friend MainBaseClass<HttpClient>;  // an alias: befriend it without "class"
//       HttpClient();
//   };
//   HttpClient::getInstance().post(...);
//
// Each T has its own re-entrant lock, held while the instance is looked up and, when
// missing, made, so concurrent first calls make one T. A constructor that throws leaves no
// instance, and the next call tries again. The instance is never destroyed: the callbacks
// and listeners it registers are owned by engine::Owner::none().
#include <mutex>

template <class T>
class LazySingleton {
  public:
    static T& getInstance() {
        std::lock_guard lock(syslock());
        if (!_instance) _instance = new T();  // kept until the process ends
        return *_instance;
    }

  protected:
    LazySingleton() = default;
    ~LazySingleton() = default;

  private:
    static std::recursive_mutex& syslock() {
        static std::recursive_mutex lock;
        return lock;
    }
    static inline T* _instance = nullptr;
};
