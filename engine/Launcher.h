#pragma once
// The launcher hands control to the game: it runs the main part's start object, then the
// updatable part's, registers the game's screens and has the screen navigator open screen
// 0. From then on it calls both start objects' update() and lateUpdate() once per frame,
// after the scene's frame hooks. Failures inside the start objects pass to the caller of
// launch(). Engine::reset() forgets the launch.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameStart.h"
#include "engine/ScreenNavigator.h"

namespace engine {

// What the game gives the launcher: its two start objects and its screens.
struct GameTypes {
    std::function<std::unique_ptr<GameStart>()> mainStart;
    std::function<std::unique_ptr<GameStart>()> hotFixStart;
    std::map<int, ScreenNavigator::Factory> screens;
};

class Launcher {
  public:
    // Called with true once the game's script bindings are to be set up.
    using ScriptBinding = std::function<void(bool)>;

    static Launcher& instance();

    // Launches the game `gameId`. A second launch is refused with a logged error.
    void launch(const GameTypes& types, const ScriptBinding& bindScripts, const std::string& gameId);
    bool launched() const { return launched_; }
    const std::string& gameId() const { return gameId_; }
    // The start objects made so far, in launch order.
    const std::vector<std::unique_ptr<GameStart>>& starts() const { return starts_; }

  private:
    Launcher();
    void frame();

    bool launched_ = false;
    std::string gameId_;
    std::vector<std::unique_ptr<GameStart>> starts_;
};

}  // namespace engine
