/*
 * Runs the start sequence as a chain of callbacks: the progress bar fills, the version data is
 * requested, the launcher is started, and the object destroys itself after a delay of 3.0. Each
 * step is begun by the one before it, so a callback that never comes stops the chain there.
 */
#include "core/Bootstrap.h"

#include "core/HotFixGameStart.h"
#include "core/MainGameStart.h"
#include "core/VersionModel.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "engine/tween/UiTweens.h"

engine::GameTypes Bootstrap::defaultGameTypes() {
    engine::GameTypes types;
    types.mainStart = [] { return std::make_unique<MainGameStart>(); };
    types.hotFixStart = [] { return std::make_unique<HotFixGameStart>(); };
    return types;
}

void Bootstrap::start() {
    // The chain continues from the tween's completion, so without a live bar onFilled has to be
    // called directly.
    if (!prograssbar || !prograssbar->alive()) {
        engine::log::error("Bootstrap: no progress bar; fetching at once");
        onFilled();
        return;
    }
    engine::tween::fillAmount(prograssbar.get(), 1.f, 0.5).onComplete(this, [this] { onFilled(); });
}

void Bootstrap::onFilled() {
    VersionModel::getInstance().getVersionData(this, [this] { onVersionData(); });
}

void Bootstrap::onVersionData() {
    engine::log::info(VersionModel::getInstance().data->customer_protocol_name.value_or(""));
    Onclick_PassAndLaunch();
}

void Bootstrap::Onclick_PassAndLaunch() {
    // The script binding belongs to generated glue and does nothing of the game's own.
    engine::Launcher::instance().launch(
        gameTypes, [](bool) {}, "default");
    IE_Destroy();
}

void Bootstrap::IE_Destroy() {
    engine::Scheduler::instance().after(3.0, this, [this] { engine::GameObject::destroy(gameObject()); });
}
