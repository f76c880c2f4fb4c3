#include "core/GameEnv.h"

#include "core/GameConfig.h"
#include "core/GameEventManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace {
std::function<void(engine::Vec2)>& screenSizeHook() {
    static auto* hook = [] {
        auto* made = new std::function<void(engine::Vec2)>();  // kept until the process ends
        engine::Engine::instance().onReset([made] { *made = nullptr; });
        return made;
    }();
    return *hook;
}
}  // namespace

bool GameEnv::isAndroid() {
    return instance && instance->platform_type == "android";
}

bool GameEnv::isIos() {
    return instance && instance->platform_type == "ios";
}

engine::Vec2 GameEnv::getScreenSize() const {
    if (screenWidth <= 0 || screenHeight <= 0) return {GameConfig::BASE_WIDTH, GameConfig::BASE_HEIGHT};
    float scale = float(screenWidth) / GameConfig::BASE_WIDTH;
    return {GameConfig::BASE_WIDTH, float(screenHeight) / scale};
}

void GameEnv::awake() {
    instance = std::static_pointer_cast<GameEnv>(shared_from_this());
    platform_type = "android";
    screenWidth = engine::Engine::instance().screenWidth();
    screenHeight = engine::Engine::instance().screenHeight();
    // Ads are sized from this, so it is handed on before any ad can be asked for.
    if (auto& hook = screenSizeHook()) hook({float(screenWidth), float(screenHeight)});
    engine::log::info("GameEnv 初始化完毕");
}

void GameEnv::onScreenSize(std::function<void(engine::Vec2)> hook) {
    screenSizeHook() = std::move(hook);
}

void GameEnv::fixedUpdate() {
    ++fixedUpdateCount_;
    GameEventManager::DispatchEvent("GAME_FixedUpdate");
}

void GameEnv::onDestroy() {
    // A destroyed environment must not answer for the platform.
    if (instance.get() == this) instance.reset();
}
