/*
 * Builds button listeners that pair the owning view with a callback; the callback ignores the
 * event's value and holds its own copy of the window id.
 */
#include "screens/WindowButtons.h"

#include "framework/ModuleManager.h"

namespace WindowButtons {

GameEventManager::Callback closes(BaseView* view, WinEnum id) {
    return {view, [id](const EventValue&) { ModuleManager::CLoseModule(id); }};
}

GameEventManager::Callback opens(BaseView* view, WinEnum id) {
    return {view, [id](const EventValue&) { ModuleManager::OpenModule(id); }};
}

}  // namespace WindowButtons
