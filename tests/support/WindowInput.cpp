#include "WindowInput.h"

#include <gtest/gtest.h>

#include "engine/ui/EventSystem.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/window/WindowManager.h"

engine::GameObject* WindowInput::find(int windowId, const std::string& path) {
    auto window = engine::WindowManager::instance().get(windowId);
    if (!window) {
        ADD_FAILURE() << "window " << windowId << " is not loaded";
        return nullptr;
    }
    engine::GameObject* o = path.empty() ? window->root() : window->root()->find(path);
    if (!o) ADD_FAILURE() << "window " << windowId << " has nothing at " << path;
    return o;
}

bool WindowInput::click(int windowId, const std::string& path) {
    engine::GameObject* o = find(windowId, path);
    if (!o) return false;
    engine::Vec2 c = engine::ui::screenCenter(*o);
    engine::ui::pointerDown(c.x, c.y);
    engine::ui::pointerUp(c.x, c.y);
    return true;
}
