#include "engine/Owner.h"

#include "engine/GameObject.h"

namespace engine {

Owner::Owner(const GameObject* object) : kind_(Kind::Object) {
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
    switch (kind_) {
        case Kind::None:
            return true;
        case Kind::Object: {
            auto o = object_.lock();
            return o && !o->destroyed();
        }
        case Kind::Component: {
            auto c = component_.lock();
            // A component is marked destroyed when its object is.
            return c && !c->destroyed();
        }
        case Kind::Token:
            return !token_.expired();
    }
    return false;
}

}  // namespace engine
