#pragma once
// The environment object of the start scene: it names the platform, records the screen size
// and raises "GAME_FixedUpdate" (no value) on the global bus once per fixed engine step, the
// game's only periodic event.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"

class GameEnv : public engine::Component {
  public:
    // The environment object that woke last; null before any has woken and once that one
    // is destroyed.
    static inline std::shared_ptr<GameEnv> instance;

    std::string platform_type;  // "android" once woken
    std::string platform_uid;   // the platform user id; only the scene sets it
    int screenWidth = 0;        // pixels, taken on waking
    int screenHeight = 0;

    // The platform of `instance` (false while none has woken).
    static bool isAndroid();
    static bool isIos();
    bool isEditor() const { return platform_type == "win"; }
    const std::string& PlatformType() const { return platform_type; }
    // The design frame under the width-following rule: BASE_WIDTH wide, as tall as the
    // screen's aspect makes it; the design frame itself before the screen is known.
    engine::Vec2 getScreenSize() const;

    // What waking hands the screen size (pixels) to: the composition root sets it to size the
    // ads from. None in a fresh process; Engine::reset() takes it away again.
    static void onScreenSize(std::function<void(engine::Vec2)> hook);

    // How many times this object has raised "GAME_FixedUpdate".
    uint64_t fixedUpdateCount() const { return fixedUpdateCount_; }

    void awake() override;
    void fixedUpdate() override;
    void onDestroy() override;
    std::string typeName() const override { return "GameEnv"; }

  private:
    uint64_t fixedUpdateCount_ = 0;
};
