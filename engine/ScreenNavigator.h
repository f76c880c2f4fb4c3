#pragma once
// Screens by id: registered as factories, opened one at a time. Opening a screen makes it,
// sets its Name to the id and runs its BeginInit; a failure there is logged and the screen
// stays the current one. Engine::reset() forgets every screen.
#include <functional>
#include <map>
#include <memory>

#include "engine/Screen.h"

namespace engine {

class ScreenNavigator {
  public:
    using Factory = std::function<std::shared_ptr<Screen>()>;

    static ScreenNavigator& instance();

    // Registers (or replaces) the screen under `id`.
    void registerScreen(int id, Factory factory);
    bool hasScreen(int id) const { return screens_.count(id) != 0; }
    // Opens the screen registered under `id`; logs and returns false when there is none.
    bool open(int id);
    // The screen opened last; null before any.
    Screen* current() const { return current_.get(); }

  private:
    ScreenNavigator();
    std::map<int, Factory> screens_;
    std::shared_ptr<Screen> current_;
};

}  // namespace engine
