/*
 * Advances curr_angle once per fixed step and writes it to the object's local Euler angles. The
 * swing state lives in curr_is_tomax, which picks between adding and subtracting speed_fix.
 */
#include "core/GameRotateComponent.h"

#include "engine/ComponentRegistry.h"

void GameRotateComponent::awake() {
    if (is_reverse) speed_fix = -speed_fix;
}

void GameRotateComponent::fixedUpdate() {
    if (!isAutoBack) {
        curr_angle += speed_fix;
    } else if (curr_is_tomax) {
        curr_angle += speed_fix;
        // The turn comes after the limit is passed: from 0 with step 2 and limit 90, the angle
        // reaches 92 before it starts back.
        if (curr_angle > back_angle) curr_is_tomax = false;
    } else {
        curr_angle -= speed_fix;
        if (curr_angle < -back_angle) curr_is_tomax = true;
    }
    // The other two axes are set to 0; an unknown type leaves the rotation untouched.
    auto& euler = transform().localEulerAngles;
    if (type == "x")
        euler = {curr_angle, 0, 0};
    else if (type == "y")
        euler = {0, curr_angle, 0};
    else if (type == "z")
        euler = {0, 0, curr_angle};
}

void GameRotateComponent::registerType(engine::ComponentRegistry& registry) {
    registry.add<GameRotateComponent>("GameRotateComponent")
        .field("is_reverse", &GameRotateComponent::is_reverse)
        .field("curr_angle", &GameRotateComponent::curr_angle)
        .field("speed_fix", &GameRotateComponent::speed_fix)
        .field("type", &GameRotateComponent::type)
        .field("isAutoBack", &GameRotateComponent::isAutoBack)
        .field("back_angle", &GameRotateComponent::back_angle)
        .field("curr_is_tomax", &GameRotateComponent::curr_is_tomax);
}
