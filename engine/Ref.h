#pragma once
// A weak reference to an object or a component that reads as empty once its target is no
// longer alive(), so that a field pointing at another part of a scene can never reach a
// dead object.
//
// While a subtree is being copied (engine/Instantiate.h), every Ref made or assigned as a
// copy is noted; once the whole copy exists, those that lead into the original subtree are
// pointed at the counterparts in the copy, and those that lead elsewhere stay as they are.
// So a component's references are re-pointed whatever member, container or struct holds them.
#include <cstddef>
#include <memory>
#include <type_traits>

namespace engine {

class GameObject;
class Component;

namespace detail {
// The originals of a copy and their counterparts.
class CopyMap {
  public:
    virtual ~CopyMap() = default;
    virtual std::shared_ptr<GameObject> objectFor(const GameObject* original) const = 0;
    virtual std::shared_ptr<Component> componentFor(const Component* original) const = 0;
};
using Retarget = void (*)(void* ref, const CopyMap& map);
// The Refs made while a copy is under way (null outside one; main thread only).
class RefLog {
  public:
    virtual ~RefLog() = default;
    virtual void note(void* ref, Retarget retarget) = 0;
    virtual void forget(void* ref) = 0;
};
inline thread_local RefLog* refLog = nullptr;
}  // namespace detail

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const std::shared_ptr<T>& target) : target_(target) {}
    Ref(std::weak_ptr<T> target) : target_(std::move(target)) {}
    template <class U>
    Ref(const std::shared_ptr<U>& target) : target_(std::shared_ptr<T>(target)) {}
    Ref(const Ref& other) : target_(other.target_) { noteCopy(); }
    Ref(Ref&& other) noexcept : target_(std::move(other.target_)) { noteCopy(); }
    Ref& operator=(const Ref& other) {
        target_ = other.target_;
        noteCopy();
        return *this;
    }
    Ref& operator=(Ref&& other) noexcept {
        target_ = std::move(other.target_);
        noteCopy();
        return *this;
    }
    ~Ref() {
        if (detail::refLog) detail::refLog->forget(this);
    }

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
    void noteCopy() {
        if (detail::refLog) detail::refLog->note(this, &retarget);
    }
    static void retarget(void* self, const detail::CopyMap& map) {
        auto* ref = static_cast<Ref*>(self);
        auto original = ref->target_.lock();
        if (!original) return;
        if constexpr (std::is_same_v<T, GameObject>) {
            if (auto copy = map.objectFor(original.get())) ref->target_ = copy;
        } else if constexpr (std::is_base_of_v<Component, T>) {
            if (auto copy = map.componentFor(original.get()))
                ref->target_ = std::dynamic_pointer_cast<T>(copy);
        }
    }

    std::weak_ptr<T> target_;
};

}  // namespace engine
