#pragma once
// Raises every gesture of the recogniser on the global event bus, while it is enabled, so
// that game code reacts to taps, drags, swipes and two-finger gestures by event name:
// "On_SimpleTap" (no value), "On_TouchStart", "On_DragStart", "On_DragEnd", "On_Drag",
// "On_Twist", "On_TouchUp2Fingers", "On_TouchDown2Fingers", "On_TouchUp", "On_TouchDown",
// "On_LongTap", "On_Swipe" and "On_Swipe2Fingers", each with the gesture record
// (engine::gesture::Gesture) as its value. Two enabled bridges raise each gesture twice.
#include <array>
#include <string>
#include <utility>

#include "engine/gesture/QuickGesture.h"

namespace engine {
class ComponentRegistry;
}

class ViewGestura : public engine::gesture::QuickGesture {
  public:
    void onEnable() override;
    void onDisable() override;
    std::string typeName() const override { return "ViewGestura"; }
    // Registers the type with its template fields.
    static void registerType(engine::ComponentRegistry& registry);

  private:
    static const std::array<
        std::pair<engine::gesture::Event, void (ViewGestura::*)(const engine::gesture::Gesture&)>, 13>&
    handlers();
    void On_Swipe(const engine::gesture::Gesture& gesture);
    void On_Swipe2Fingers(const engine::gesture::Gesture& gesture);
    void On_LongTap(const engine::gesture::Gesture& gesture);
    void On_TouchUp2Fingers(const engine::gesture::Gesture& gesture);
    void On_TouchDown2Fingers(const engine::gesture::Gesture& gesture);
    void On_Twist(const engine::gesture::Gesture& gesture);
    void On_TouchStart(const engine::gesture::Gesture& gesture);
    void On_TouchDown(const engine::gesture::Gesture& gesture);
    void On_TouchUp(const engine::gesture::Gesture& gesture);
    void On_Drag(const engine::gesture::Gesture& gesture);
    void On_DragStart(const engine::gesture::Gesture& gesture);
    void On_DragEnd(const engine::gesture::Gesture& gesture);
    void On_SimpleTap(const engine::gesture::Gesture& gesture);
};
