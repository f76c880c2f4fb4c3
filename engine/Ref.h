#pragma once
// A weak reference to an object or a component that reads as empty once its target is no
// longer alive(), so that a field pointing at another part of a scene can never reach a
// dead object.
#include <cstddef>
#include <memory>

namespace engine {

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const std::shared_ptr<T>& target) : target_(target) {}
    Ref(std::weak_ptr<T> target) : target_(std::move(target)) {}
    template <class U>
    Ref(const std::shared_ptr<U>& target) : target_(std::shared_ptr<T>(target)) {}

    // The target while it is alive(); else null.
    std::shared_ptr<T> lock() const {
        auto p = target_.lock();
        if (p && !p->alive()) return nullptr;
        return p;
    }
    // The raw target, for immediate use on the main thread.
    T* get() const { return lock().get(); }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { target_.reset(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

  private:
    std::weak_ptr<T> target_;
};

}  // namespace engine
