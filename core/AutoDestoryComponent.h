#pragma once
// Counts a lifetime down in fixed steps; when it has run out, calls the callback once (while
// its owner lives) and then destroys its object (or only deactivates it, with isJustEnable).
#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Owner.h"

namespace engine {
class ComponentRegistry;
}

class AutoDestoryComponent : public engine::Component {
  public:
    float destory_time = 5;  // seconds left; set right after adding the component
    bool isJustEnable = false;
    engine::Owned<void()> _callback;
    bool isDestory = false;  // the end has been handled

    void setCallback(engine::Owner owner, std::function<void()> cb) {
        _callback = engine::Owned<void()>(std::move(owner), std::move(cb));
    }

    void awake() override { isDestory = false; }
    void fixedUpdate() override;
    std::string typeName() const override { return "AutoDestoryComponent"; }
    // Registers the type with its template fields.
    static void registerType(engine::ComponentRegistry& registry);
};
