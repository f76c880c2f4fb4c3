/*
 * Keeps screen factories by id and the one current screen. open() finds the factory, runs it, and
 * makes the result current before its BeginInit runs, so code called from BeginInit already sees
 * the new screen through current().
 */
#include "engine/ScreenNavigator.h"

#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {

ScreenNavigator& ScreenNavigator::instance() {
    static ScreenNavigator navigator;
    return navigator;
}

ScreenNavigator::ScreenNavigator() {
    Engine::instance().onReset([this] {
        screens_.clear();
        current_.reset();
    });
}

void ScreenNavigator::registerScreen(int id, Factory factory) {
    screens_[id] = std::move(factory);
}

bool ScreenNavigator::open(int id) {
    auto it = screens_.find(id);
    if (it == screens_.end() || !it->second) {
        log::info("screen navigator: no screen registered under id " + std::to_string(id));
        return false;
    }
    std::shared_ptr<Screen> screen;
    Engine::guarded("screen " + std::to_string(id), [&] { screen = it->second(); });
    // A factory that yields null ends here, so the screen opened before stays current.
    if (!screen) return false;
    screen->Name = id;
    current_ = screen;
    Engine::guarded("screen " + std::to_string(id) + " BeginInit", [&] { screen->BeginInit(); });
    return true;
}

}  // namespace engine
