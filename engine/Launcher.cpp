/*
 * Starts the game once and then drives its start objects from the engine's Tweens phase. launch()
 * fills starts_, frame() walks it, and the reset hook empties it, after which launch() is accepted
 * again.
 */
#include "engine/Launcher.h"

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {

Launcher& Launcher::instance() {
    static Launcher launcher;
    return launcher;
}

Launcher::Launcher() {
    auto& eng = Engine::instance();
    // The Tweens phase follows the scene's frame hooks directly.
    eng.addService(Phase::Tweens, [this](double) { frame(); });
    eng.onReset([this] {
        launched_ = false;
        gameId_.clear();
        starts_.clear();
    });
}

void Launcher::launch(const GameTypes& types, const ScriptBinding& bindScripts, const std::string& gameId) {
    if (launched_) {
        log::error("launcher: \"" + gameId_ + "\" is already launched");
        return;
    }
    // Set before any game code runs, so a launch() made from inside a start object's start() is
    // refused.
    launched_ = true;
    gameId_ = gameId;
    if (bindScripts) bindScripts(true);
    for (auto* make : {&types.mainStart, &types.hotFixStart}) {
        // Either part may be missing: an empty factory, or one that returns null, is passed over.
        if (!*make) continue;
        std::unique_ptr<GameStart> start = (*make)();
        if (!start) continue;
        starts_.push_back(std::move(start));
        starts_.back()->start();
    }
    auto& navigator = ScreenNavigator::instance();
    for (auto& [id, factory] : types.screens) navigator.registerScreen(id, factory);
    // Comes after the registrations, so the screens are known to the navigator when the first one
    // opens.
    navigator.open(0);
}

void Launcher::frame() {
    // A start object may launch or reset from inside these calls; index, don't iterate.
    for (size_t i = 0; i < starts_.size(); ++i) starts_[i]->update();
    // A second loop, so that the updates of both parts are over before the first lateUpdate().
    for (size_t i = 0; i < starts_.size(); ++i) starts_[i]->lateUpdate();
}

}  // namespace engine
