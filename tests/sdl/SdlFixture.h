#pragma once
// A small screen (360 × 640) with the SDL platform started on it: in a window at half size
// (a display is needed: scripts/test provides one) or headless.
#include <memory>

#include "EngineFixture.h"
#include "Picture.h"
#include "engine/sdl/SdlPlatform.h"

class SdlFixture : public EngineFixture {
  protected:
    static constexpr int kWidth = 360;
    static constexpr int kHeight = 640;

    void SetUp() override;
    void TearDown() override;
    // Starts the platform; a window is asked for unless `headless`. Fails the test when a
    // window was asked for and none could be opened.
    void start(bool headless, double windowScale = 0.5);
    // Runs a frame, then draws the screen and reads it back (the screen's size, checked).
    Picture shoot();

    std::unique_ptr<engine::sdl::SdlPlatform> platform;
    TempDir shots;
};
