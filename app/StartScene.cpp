#include "app/StartScene.h"

#include "core/CoreComponents.h"
#include "core/GameEnv.h"
#include "core/GameSystem.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"

void buildStartScene(const Settings& settings) {
    Settings::current() = settings;
    auto& eng = engine::Engine::instance();
    eng.setScreenSize(settings.screen_width, settings.screen_height);
    engine::Preferences::instance().open(settings.data_dir);
    registerCoreComponents();
    engine::GameObject::create("GameEnv")->addComponent<GameEnv>();
    engine::GameObject::create("GameSystem")->addComponent<GameSystem>();
}
