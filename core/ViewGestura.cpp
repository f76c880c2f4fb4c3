/*
 * Forwards what the recogniser reports to the global event bus through one table that pairs each
 * recogniser event with a member function. Enabling walks the table to subscribe, disabling walks
 * it again to leave, and each function dispatches under a fixed text name. Listeners depend on
 * that text, so renaming a method here does not change what they receive, while editing the
 * literal does.
 */
#include "core/ViewGestura.h"

#include <array>

#include "core/GameEventManager.h"
#include "engine/ComponentRegistry.h"

using engine::gesture::Event;
using engine::gesture::Gesture;

// The handlers, in the order they subscribe and leave.
const std::array<std::pair<Event, void (ViewGestura::*)(const Gesture&)>, 13>& ViewGestura::handlers() {
    // Built on the first call and kept, so the returned reference stays valid. The count 13 is
    // repeated in the header and must grow with each new row; a count above the number of rows
    // would leave null handlers at the end, which onEnable would still subscribe.
    static const std::array<std::pair<Event, void (ViewGestura::*)(const Gesture&)>, 13> rows{{
        {Event::Swipe, &ViewGestura::On_Swipe},
        {Event::Swipe2Fingers, &ViewGestura::On_Swipe2Fingers},
        {Event::LongTap, &ViewGestura::On_LongTap},
        {Event::TouchUp2Fingers, &ViewGestura::On_TouchUp2Fingers},
        {Event::TouchDown2Fingers, &ViewGestura::On_TouchDown2Fingers},
        {Event::Twist, &ViewGestura::On_Twist},
        {Event::TouchStart, &ViewGestura::On_TouchStart},
        {Event::TouchDown, &ViewGestura::On_TouchDown},
        {Event::TouchUp, &ViewGestura::On_TouchUp},
        {Event::Drag, &ViewGestura::On_Drag},
        {Event::DragStart, &ViewGestura::On_DragStart},
        {Event::DragEnd, &ViewGestura::On_DragEnd},
        {Event::SimpleTap, &ViewGestura::On_SimpleTap},
    }};
    return rows;
}

void ViewGestura::onEnable() {
    QuickGesture::onEnable();
    // Each closure keeps its own row's handler and a bare `this`, which does not keep the
    // component alive.
    for (auto [event, handler] : handlers())
        listen(event, [this, handler](const Gesture& g) { (this->*handler)(g); });
    // Written on every enable, so a value set earlier, from a template for instance, lasts only
    // until here.
    enablePickOverUI = false;
}

// forget takes the event alone, so the handler column plays no part in leaving.
void ViewGestura::onDisable() {
    QuickGesture::onDisable();
    for (auto [event, handler] : handlers()) forget(event);
}

void ViewGestura::On_Swipe(const Gesture& gesture) {
    GameEventManager::DispatchEvent("On_Swipe", gesture);
}
void ViewGestura::On_Swipe2Fingers(const Gesture& gesture) {
    GameEventManager::DispatchEvent("On_Swipe2Fingers", gesture);
}
void ViewGestura::On_LongTap(const Gesture& gesture) {
    GameEventManager::DispatchEvent("On_LongTap", gesture);
}
void ViewGestura::On_TouchUp2Fingers(const Gesture& gesture) {
    GameEventManager::DispatchEvent("On_TouchUp2Fingers", gesture);
}
void ViewGestura::On_TouchDown2Fingers(const Gesture& gesture) {
    GameEventManager::DispatchEvent("On_TouchDown2Fingers", gesture);
}
void ViewGestura::On_Twist(const Gesture& gesture) {
    GameEventManager::DispatchEvent("On_Twist", gesture);
}
void ViewGestura::On_TouchStart(const Gesture& gesture) {
    GameEventManager::DispatchEvent("On_TouchStart", gesture);
}
void ViewGestura::On_TouchDown(const Gesture& gesture) {
    GameEventManager::DispatchEvent("On_TouchDown", gesture);
}
void ViewGestura::On_TouchUp(const Gesture& gesture) {
    GameEventManager::DispatchEvent("On_TouchUp", gesture);
}
void ViewGestura::On_Drag(const Gesture& gesture) {
    GameEventManager::DispatchEvent("On_Drag", gesture);
}
void ViewGestura::On_DragStart(const Gesture& gesture) {
    GameEventManager::DispatchEvent("On_DragStart", gesture);
}
void ViewGestura::On_DragEnd(const Gesture& gesture) {
    GameEventManager::DispatchEvent("On_DragEnd", gesture);
}
// The one handler that drops its gesture, so its listeners cannot read the record.
void ViewGestura::On_SimpleTap(const Gesture&) {
    GameEventManager::DispatchEvent("On_SimpleTap");
}

void ViewGestura::registerType(engine::ComponentRegistry& registry) {
    registry.add<ViewGestura>("ViewGestura").field("enablePickOverUI", &ViewGestura::enablePickOverUI);
}
