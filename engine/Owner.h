#pragma once
// What a deferred piece of work (a delayed call, a tween) is tied to: once the owner is
// gone the work is dropped without running. An owner is a scene object, a component or a
// plain liveness token (any shared_ptr the caller keeps while the work should stay alive).
#include <memory>

namespace engine {

class GameObject;
class Component;

class Owner {
  public:
    // No owner: the work lives until it ends or is cancelled.
    Owner() = default;
    static Owner none() { return Owner(); }

    // Alive while the object exists and has not been destroyed by the engine.
    Owner(const GameObject* object);
    Owner(const std::shared_ptr<GameObject>& object);
    Owner(std::weak_ptr<GameObject> object);
    // Alive while the component exists and neither it nor its object has been destroyed.
    Owner(const Component* component);
    Owner(const std::shared_ptr<Component>& component);
    Owner(std::weak_ptr<Component> component);
    // Alive while the token's shared_ptr lives.
    static Owner token(std::weak_ptr<const void> token);

    // True when an owner was given (even one that is already gone).
    bool bound() const { return kind_ != Kind::None; }
    // True when unbound or when the owner is still alive.
    bool alive() const;

  private:
    enum class Kind { None, Object, Component, Token };
    Kind kind_ = Kind::None;
    std::weak_ptr<GameObject> object_;
    std::weak_ptr<Component> component_;
    std::weak_ptr<const void> token_;
};

}  // namespace engine
