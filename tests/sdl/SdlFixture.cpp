/*
 * Gives the engine its screen size in SetUp, before a test calls start, then reads frames back
 * through PNG files with shoot.
 */
#include "SdlFixture.h"

#include "engine/sdl/SdlScreen.h"

void SdlFixture::SetUp() {
    EngineFixture::SetUp();
    eng().setScreenSize(kWidth, kHeight);
}

void SdlFixture::TearDown() {
    // The platform goes while the engine is still set up; left to the member's destructor, it
    // would outlive EngineFixture::TearDown.
    platform.reset();
    EngineFixture::TearDown();
}

void SdlFixture::start(bool headless, double windowScale) {
    engine::sdl::SdlPlatform::Options o;
    o.width = kWidth;
    o.height = kHeight;
    o.headless = headless;
    o.windowScale = windowScale;
    o.sound = false;
    o.background = {0, 0, 0, 1};
    platform = engine::sdl::SdlPlatform::start(o);
    if (!headless) {
        // A failed ASSERT returns from start alone, so callers check HasFatalFailure before they
        // use the window.
        ASSERT_TRUE(platform->windowed()) << "no window could be opened (run the SDL tests through "
                                             "scripts/test, which gives them a display): "
                                          << log.all();
    }
}

Picture SdlFixture::shoot() {
    advance(0.02);
    std::string why;
    auto file = shots.path() / "frame.png";
    EXPECT_TRUE(platform->saveScreenshot(file, why)) << why;
    Picture p = Picture::load(file);
    EXPECT_EQ(p.width(), kWidth);
    EXPECT_EQ(p.height(), kHeight);
    return p;
}
