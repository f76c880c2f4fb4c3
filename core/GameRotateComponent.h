#pragma once
// Turns its object about one local axis by a fixed angle each fixed step, or swings it
// between -back_angle and +back_angle.
#include <string>

#include "engine/GameObject.h"

namespace engine {
class ComponentRegistry;
}

class GameRotateComponent : public engine::Component {
  public:
    bool is_reverse = false;
    float curr_angle = 0;  // degrees
    float speed_fix = 2;   // degrees per fixed step
    std::string type = "y";
    bool isAutoBack = false;
    float back_angle = 90;
    bool curr_is_tomax = true;

    void awake() override;
    void fixedUpdate() override;
    std::string typeName() const override { return "GameRotateComponent"; }
    // Registers the type with its template fields.
    static void registerType(engine::ComponentRegistry& registry);
};
