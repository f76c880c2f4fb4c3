#pragma once
// Counts a lifetime down in fixed steps; when it has run out, calls the callback once and
// then destroys its object (or only deactivates it, with isJustEnable).
#include <functional>
#include <string>

#include "engine/GameObject.h"

class AutoDestoryComponent : public engine::Component {
  public:
    float destory_time = 5;  // seconds left; set right after adding the component
    bool isJustEnable = false;
    std::function<void()> _callback;
    bool isDestory = false;  // the end has been handled

    void setCallback(std::function<void()> cb) { _callback = std::move(cb); }

    void awake() override { isDestory = false; }
    void fixedUpdate() override;
    std::string typeName() const override { return "AutoDestoryComponent"; }
};
