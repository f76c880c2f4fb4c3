#pragma once
// How components are copied when a subtree is copied (engine/Instantiate.h).
//
// A component is copied by its type's C++ copy constructor, so every member comes along,
// a member added later included, without anyone having to list it. The copier of a type is
// recorded when a component of that type is first added with GameObject::addComponent<T>
// or when the type is registered in the ComponentRegistry; both refuse, at compile time, a
// type that cannot be copied. What a copy must not share with its original (a registration
// on a bus, a handle of a tween in flight, a voice of the sound backend) is declared as
// NotCopied<T>: the copy starts with a fresh T.
//
// References to scene objects and components are held as engine::Ref; a copy points those
// that lead into the copied subtree at their counterparts (engine/Ref.h).
#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>

namespace engine {

class Component;

namespace copying {

using Copier = std::shared_ptr<Component> (*)(const Component&);

void addCopier(std::type_index type, Copier copier);
// The copier of a component's dynamic type, or null when none was recorded.
Copier copierFor(std::type_index type);

template <class T>
std::shared_ptr<Component> copyOf(const Component& original) {
    return std::make_shared<T>(static_cast<const T&>(original));
}
// A bare Component (a plain owner of deferred work, say) has nothing to copy but its flag.
std::shared_ptr<Component> copyOfPlain(const Component& original);

template <class T>
void ensureCopier() {
    if constexpr (std::is_same_v<T, Component>) {
        static const bool recorded = (addCopier(typeid(T), &copyOfPlain), true);
        (void)recorded;
    } else {
        static_assert(
            std::is_copy_constructible_v<T>,
            "a component type must be copyable: wrap what a copy must not share in engine::NotCopied");
        static const bool recorded = (addCopier(typeid(T), &copyOf<T>), true);
        (void)recorded;
    }
}

}  // namespace copying

// A member that a copy of its component does not share: the copy gets a default T.
// Assigning one NotCopied to another keeps the target's own value.
template <class T>
class NotCopied {
  public:
    NotCopied() = default;
    NotCopied(const NotCopied&) {}
    NotCopied& operator=(const NotCopied&) { return *this; }

    T& operator*() { return value_; }
    const T& operator*() const { return value_; }
    T* operator->() { return &value_; }
    const T* operator->() const { return &value_; }

  private:
    T value_{};
};

}  // namespace engine
