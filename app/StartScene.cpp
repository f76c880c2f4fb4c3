#include "app/StartScene.h"

#include "app/PlatformIdentity.h"
#include "core/AudioManager.h"
#include "core/Bootstrap.h"
#include "core/CoreComponents.h"
#include "core/GameEnv.h"
#include "core/GameSystem.h"
#include "engine/Assets.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/ads/AdSdk.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "screens/GameRoot.h"

bool openStartFolders(const Settings& settings, std::string& error) {
    return engine::assets::rootReadable(error) &&
           engine::Preferences::instance().open(settings.data_dir, &error);
}

void buildStartScene(const Settings& settings) {
    Settings::current() = settings;
    auto& eng = engine::Engine::instance();
    eng.setScreenSize(settings.screen_width, settings.screen_height);
    // Opened twice, a corrupt file that cannot be moved aside would be reported twice.
    auto& prefs = engine::Preferences::instance();
    if (prefs.file() != settings.data_dir / "prefs.json") prefs.open(settings.data_dir);
    // The ad SDK is set up outside the game, before the first ad is asked for.
    if (auto id = settings.raw.find("ad_app_id"); id != settings.raw.end() && id->is_string())
        engine::ads::AdSdk::instance().init(id->get<std::string>());
    else
        engine::log::error("setting \"ad_app_id\" is missing or not a text: no ads");
    buildGameScene();
    // Without an id of its own every installation would log in as one player.
    if (GameEnv::instance) GameEnv::instance->platform_uid = installationPlatformId();
    buildBootstrap(eng.screenWidth(), eng.screenHeight())->gameTypes = GameRoot::gameTypes();
}

void buildGameScene() {
    registerCoreComponents();
    // The window table, the model order and the framework's hooks: the game's wiring.
    GameRoot::install();
    engine::GameObject::create("GameEnv")->addComponent<GameEnv>();
    engine::GameObject::create("GameSystem")->addComponent<GameSystem>();

    // The main camera carries the music; the audio manager clones "audio_obj" per sound.
    engine::GameObject::create("Main Camera")->addComponent<engine::Camera>();
    auto audio = engine::GameObject::create("AudioManager");
    engine::GameObject::create("audio_obj", audio.get());
    audio->addComponent<AudioManager>();
}

std::shared_ptr<Bootstrap> buildBootstrap(int screenWidth, int screenHeight) {
    // A canvas over the screen with the progress bar, filled from the left, low on it.
    auto root = engine::GameObject::create("Bootstrap");
    root->transform().anchorMin = {0, 0};
    root->transform().anchorMax = {1, 1};
    root->transform().sizeDelta = {0, 0};
    root->addComponent<engine::ui::Canvas>();
    // The title picture behind, and a track under the bar, when their sprites are there.
    auto picture = [&](const char* name, const char* sprite, engine::Vec2 size, engine::Vec2 at) {
        auto s = engine::ui::Sprite::load(sprite);
        if (!s) return;
        auto o = engine::GameObject::create(name, root.get());
        if (size.x <= 0) {
            o->transform().anchorMin = {0, 0};
            o->transform().anchorMax = {1, 1};
            o->transform().sizeDelta = {0, 0};
        } else {
            o->transform().sizeDelta = size;
            o->transform().anchoredPosition = at;
        }
        o->addComponent<engine::ui::Image>()->setSprite(s);
    };
    picture("background", "Image/ui/loading_bg", {0, 0}, {});
    picture("prograssbar_bg", "Image/ui/bar_bg",
            {0.6f * float(screenWidth) + 16, 0.02f * float(screenHeight) + 16},
            {0, -0.3f * float(screenHeight)});
    auto bar = engine::GameObject::create("prograssbar", root.get());
    bar->transform().anchoredPosition = {0, -0.3f * float(screenHeight)};
    bar->transform().sizeDelta = {0.6f * float(screenWidth), 0.02f * float(screenHeight)};
    auto image = bar->addComponent<engine::ui::Image>();
    image->setType(engine::ui::ImageType::Filled);
    image->setFillMethod(engine::ui::FillMethod::Horizontal);
    image->setFillOrigin(0);
    image->setFillAmount(0);
    image->setColor({0.98f, 0.78f, 0.18f, 1});
    auto bootstrap = root->addComponent<Bootstrap>();
    bootstrap->prograssbar = image;
    return bootstrap;
}
