#include "core/GameEnv.h"

#include "ads/CSJFunctionScript.h"
#include "core/GameConfig.h"
#include "core/GameEventManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"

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
    // Ads are sized from this, so it is set before any ad can be asked for.
    CSJFunctionScript::screenSize = {float(screenWidth), float(screenHeight)};
    engine::log::info("GameEnv 初始化完毕");
}

void GameEnv::fixedUpdate() {
    ++fixedUpdateCount_;
    GameEventManager::DispatchEvent("GAME_FixedUpdate");
}

void GameEnv::onDestroy() {
    // A destroyed environment must not answer for the platform.
    if (instance.get() == this) instance.reset();
}
