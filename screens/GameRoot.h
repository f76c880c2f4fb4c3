#pragma once
// The composition root: the one place that wires the game. It sits at the top of the game
// library (everything below it is reached from here, nothing below reaches it) and holds
//
// - the window table: one row per window (id, controller, view, template, flags), in the
//   order the registry is filled; a window is added with its files and one row here; and
//   the views that have no controller;
// - the model order: the 23 data models in the order the main screen makes them;
// - the game's start: what the launcher starts once the version check is done;
// - the hooks by which the framework reaches a model (framework/GameWiring.h);
// - the hook by which the environment's screen size reaches the ad service.
//
// install() hands the tables and hooks to the framework; the start scene calls it before
// anything is registered (tests that register windows or models call it too).
#include <vector>

#include "engine/Launcher.h"
#include "framework/GameWiring.h"

class GameRoot {
  public:
    GameRoot() = delete;

    static const std::vector<WindowRow>& windows();
    // Views registered with the window framework that have no controller.
    static const std::vector<ViewRow>& viewsWithoutController();
    static const std::vector<ModelRow>& models();
    // The two start objects and the game's screens.
    static engine::GameTypes gameTypes();
    // Installs windows(), models() and the hooks as the framework's GameWiring, and the
    // environment's screen-size hook.
    static void install();
};
