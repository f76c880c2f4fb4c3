#pragma once
// A lazily created singleton that lives until the process ends.
//
//   class ModuleManager : public BaseClass<ModuleManager> { ... };
//   ModuleManager::getInstance().openModule(...);
//
// The instance is looked up, and made when missing, under a per-class re-entrant lock, so
// a first call from several threads makes one instance.
#include <memory>
#include <mutex>

template <class T>
class BaseClass {
  public:
    static T& getInstance() {
        std::lock_guard lock(syslock());
        if (!_instance) _instance = new T();  // kept until the process ends
        return *_instance;
    }

  protected:
    BaseClass() = default;
    ~BaseClass() = default;

  private:
    static std::recursive_mutex& syslock() {
        static std::recursive_mutex lock;
        return lock;
    }
    static inline T* _instance = nullptr;
};
