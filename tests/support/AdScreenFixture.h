#pragma once
// The screen fixture (ScreenFixture.h) with the ad SDK stand-in set up as the start scene
// sets it up, for the windows that ask for ads. pump() runs game time and, after each frame,
// waits for the SDK's worker thread, so that what it handed to the main thread runs in the
// next frame; no test waits on wall time.
//
//   class WheelScreen : public AdScreenFixture {};
//   TEST_F(WheelScreen, Turns) {
//       ASSERT_TRUE(loginWithTables());
//       auto wheel = open<WheelView>(WinEnum::Game_Wheel_View);
//       click(WinEnum::Game_Wheel_View, "bg/btn_run");
//       pump(6);  // the video loads and closes
//   }
#include <cmath>

#include "ScreenFixture.h"
#include "engine/ads/AdSdk.h"
#include "models/UserModel.h"

class AdScreenFixture : public ScreenFixture {
  protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        sdk().init("5123456");
    }

    engine::ads::AdSdk& sdk() { return engine::ads::AdSdk::instance(); }

    void pump(double seconds) {
        const long frames = std::lround(seconds / engine::Engine::kFixedStep);
        for (long i = 0; i < frames; ++i) {
            eng().runFrame(engine::Engine::kFixedStep);
            sdk().waitIdle();
        }
        sdk().waitIdle();
        eng().runFrame(0);
    }

    // Logs in, then fetches the ad placement and configuration tables, as the login window
    // does before its button shows.
    bool loginWithTables(const std::string& platformUid = "uid-7", const std::string& deviceId = "dev-7") {
        return login(platformUid, deviceId) &&
               exchange([](auto cb) { UserModel::getInstance().API_ADData(engine::Owner::none(), cb); });
    }
};
