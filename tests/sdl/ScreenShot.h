#pragma once
// Pictures of what the player sees, for pixel checks and for the pictures in docs/screens.
//
//   auto sdl = ScreenShot::startHeadless();          // real font metrics, offscreen drawing
//   ... bring the window up (screen fixture, clicks) ...
//   Picture p = ScreenShot::take(*sdl, "login");     // drawn as the client's --screenshot draws
//   EXPECT_TRUE(p.near(x, y, kButtonGreen));
//
// With the environment variable REELCITY_SCREENS_DIR set (scripts/screens sets it to
// docs/screens), the picture is kept there as <name>.png; otherwise it goes to a scratch
// folder that is removed when the test program ends.
#include <memory>
#include <string>

#include "Picture.h"
#include "engine/sdl/SdlPlatform.h"

class ScreenShot {
  public:
    // SDL started headless on a screen of this size, which also becomes the engine's screen.
    static std::unique_ptr<engine::sdl::SdlPlatform> startHeadless(int width = 1080, int height = 1920);
    // Draws the scene at the screen's size, writes it as <name>.png and reads it back. An
    // empty picture (width 0) when it could not be written; the reason is in the test's log.
    static Picture take(engine::sdl::SdlPlatform& platform, const std::string& name);
};
