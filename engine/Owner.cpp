/*
 * Reduces each form of owner to a kind tag and a weak pointer, so holding an Owner never keeps its
 * target in existence. lock() consults the one pointer that the tag selects, and alive() is merely
 * whether lock() gave something.
 */
#include "engine/Owner.h"

#include "engine/GameObject.h"

namespace engine {

Owner::Owner(const GameObject* object) : kind_(Kind::Object) {
    // A null object leaves the weak pointer empty but the kind set, so the result counts as bound
    // and already gone, unlike Owner::none().
    if (object) object_ = const_cast<GameObject*>(object)->weak_from_this();
}
Owner::Owner(const std::shared_ptr<GameObject>& object) : kind_(Kind::Object), object_(object) {}
Owner::Owner(std::weak_ptr<GameObject> object) : kind_(Kind::Object), object_(std::move(object)) {}

Owner::Owner(const Component* component) : kind_(Kind::Component) {
    if (component) component_ = const_cast<Component*>(component)->weak_from_this();
}
Owner::Owner(const std::shared_ptr<Component>& component) : kind_(Kind::Component), component_(component) {}
Owner::Owner(std::weak_ptr<Component> component) : kind_(Kind::Component), component_(std::move(component)) {}

Owner Owner::token(std::weak_ptr<const void> token) {
    Owner o;
    o.kind_ = Kind::Token;
    o.token_ = std::move(token);
    return o;
}

bool Owner::alive() const {
    return lock() != nullptr;
}

std::shared_ptr<const void> Owner::lock() const {
    switch (kind_) {
        case Kind::None: {
            // Nothing to keep: any non-null pointer says "go ahead".
            static const std::shared_ptr<const void> always = std::make_shared<int>(0);
            return always;
        }
        case Kind::Object: {
            auto o = object_.lock();
            // Another shared_ptr may keep a destroyed object in memory, so existing is not enough:
            // its own alive() must agree.
            return o && o->alive() ? o : nullptr;
        }
        case Kind::Component: {
            auto c = component_.lock();
            return c && c->alive() ? c : nullptr;
        }
        case Kind::Token:
            return token_.lock();
    }
    return nullptr;
}

}  // namespace engine
