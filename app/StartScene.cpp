#include "app/StartScene.h"

#include "core/AudioManager.h"
#include "core/CoreComponents.h"
#include "core/GameEnv.h"
#include "core/GameSystem.h"
#include "engine/Camera.h"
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

    // The main camera carries the music; the audio manager clones "audio_obj" per sound.
    engine::GameObject::create("Main Camera")->addComponent<engine::Camera>();
    auto audio = engine::GameObject::create("AudioManager");
    engine::GameObject::create("audio_obj", audio.get());
    audio->addComponent<AudioManager>();
}
