#pragma once
// The one liveness rule: every API that keeps a callback to run later takes the callback's
// owner, and the callback runs only while its owner lives. Once the owner is gone the
// callback is dropped without running.
//
// The owner is written where the callback is made, so a reader sees it there:
//
//   engine::Scheduler::instance().after(0.5, this, [this] { onTimer(); });
//   UserSlotModel::getInstance().API_result(1, this, [this] { showResult(); });
//   engine::tween::value(this, 0.f, 1.f, 0.3, [this](const float& v) { setGlow(v); });
//
// An owner is a scene object or a component (alive until the engine destroys it, or, for a
// window, until it is unloaded), or a token: any shared_ptr the caller keeps while the
// callback should stay alive. A process-long object (a singleton, a model, a controller)
// says so with Owner::none(). NOTE: a component names itself only once a shared_ptr owns
// it (from awake, or after addComponent); `this` in its constructor is an owner that is
// already gone, so what it owns never runs.
//
// Check the owner when the callback is due, and hold what lock() gives for the length of
// the call, so that the owner cannot be freed under it:
//
//   if (auto keep = owner.lock()) fn();
//
// Main thread only: alive() reads the engine's destroy marks.
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class GameObject;
class Component;

class Owner {
  public:
    // No owner: the callback lives as long as whatever keeps it (a process-long object).
    static Owner none() { return Owner(); }

    // Alive while the object exists and has not been destroyed by the engine.
    Owner(const GameObject* object);
    Owner(const std::shared_ptr<GameObject>& object);
    Owner(std::weak_ptr<GameObject> object);
    // Alive while the component exists and is alive() (not destroyed, nor its object; a
    // window: not unloaded).
    Owner(const Component* component);
    Owner(const std::shared_ptr<Component>& component);
    Owner(std::weak_ptr<Component> component);
    template <class C>
    requires std::is_base_of_v<Component, C> Owner(const std::shared_ptr<C>& component)
        : Owner(std::static_pointer_cast<Component>(component)) {}
    // Alive while the token's shared_ptr lives.
    static Owner token(std::weak_ptr<const void> token);

    // True when an owner was given (even one that is already gone).
    bool bound() const { return kind_ != Kind::None; }
    // True for Owner::none() and while the owner lives.
    bool alive() const;
    // While the owner lives: something non-null that keeps it from being freed while held;
    // null once it is gone.
    std::shared_ptr<const void> lock() const;
    // The component owner, when the owner is one and it still exists.
    std::shared_ptr<Component> component() const {
        return kind_ == Kind::Component ? component_.lock() : nullptr;
    }

  private:
    Owner() = default;
    enum class Kind { None, Object, Component, Token };
    Kind kind_ = Kind::None;
    std::weak_ptr<GameObject> object_;
    std::weak_ptr<Component> component_;
    std::weak_ptr<const void> token_;
};

template <class Signature>
class Owned;

// A callback with its owner. Calling it runs the function while the owner lives; once the
// owner is gone the call does nothing. An empty one (no function) does nothing either.
template <class... Args>
class Owned<void(Args...)> {
  public:
    Owned() : owner_(Owner::none()) {}
    Owned(Owner owner, std::function<void(Args...)> fn) : owner_(std::move(owner)), fn_(std::move(fn)) {}

    // True when the function ran.
    bool operator()(Args... args) const {
        if (!fn_) return false;
        auto keep = owner_.lock();
        if (!keep) return false;
        auto fn = fn_;  // the call may replace or clear this Owned
        fn(std::forward<Args>(args)...);
        return true;
    }
    // A function was given (whatever its owner's state).
    explicit operator bool() const { return bool(fn_); }
    bool alive() const { return owner_.alive(); }
    const Owner& owner() const { return owner_; }

  private:
    Owner owner_;
    std::function<void(Args...)> fn_;
};

}  // namespace engine
