#include "PointerInput.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScreenSpace.h"

namespace {

template <class Fn>
bool at(const std::string& path, Fn fn) {
    engine::GameObject* o = PointerInput::objectAt(path);
    if (!o) {
        ADD_FAILURE() << "no object at " << path;
        return false;
    }
    engine::Vec2 c = engine::ui::screenCenter(*o);
    fn(c.x, c.y);
    return true;
}

}  // namespace

engine::GameObject* PointerInput::objectAt(const std::string& path) {
    size_t slash = path.find('/');
    engine::GameObject* root = engine::Engine::instance().findRoot(path.substr(0, slash));
    if (!root || slash == std::string::npos) return root;
    return root->find(path.substr(slash + 1));
}

bool PointerInput::press(const std::string& path) {
    return at(path, engine::ui::pointerDown);
}
bool PointerInput::release(const std::string& path) {
    return at(path, engine::ui::pointerUp);
}
bool PointerInput::moveTo(const std::string& path) {
    return at(path, engine::ui::pointerMove);
}
bool PointerInput::click(const std::string& path) {
    return press(path) && release(path);
}
