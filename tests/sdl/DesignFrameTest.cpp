// The game's windows are laid out in the 750-wide design frame and fill the screen at every
// screen size: the alert's full-screen mask reaches every edge, its panel is centred at its
// scaled size, and its OK button takes a click where it is drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "EngineFixture.h"
#include "Picture.h"
#include "ScreenShot.h"
#include "UiScene.h"
#include "core/CoreComponents.h"
#include "core/GameEnv.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "framework/ModuleHelper.h"
#include "framework/ModuleManager.h"
#include "screens/GameRoot.h"

namespace {

const Rgba kMaskOnWhite{95, 95, 95, 255};  // "#000000A0" over a white screen behind
const Rgba kPanel{0x3B, 0x2A, 0x6E, 255};
const Rgba kButton{0xF2, 0xB6, 0x32, 255};

struct Screen {
    int width, height;
};

class DesignFrameTest : public EngineFixture, public testing::WithParamInterface<Screen> {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        platform = ScreenShot::startHeadless(GetParam().width, GetParam().height);
        // A bright screen below, as the start-up screen is.
        UiScene::image(UiScene::canvas("Behind", -100, false), "white", {}, {4000, 4000})
            ->getComponent<engine::ui::Image>()
            ->setColor({1, 1, 1, 1});
        registerCoreComponents();
        engine::GameObject::create("GameEnv")->addComponent<GameEnv>();
        GameRoot::install();
        ModuleHelper::getInstance().initModule();
    }
    void TearDown() override {
        platform.reset();
        EngineFixture::TearDown();
    }
    Picture shoot() {
        return ScreenShot::take(
            *platform, "alert_" + std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height));
    }
    // Design units to screen pixels: the width is matched.
    float scale() const { return float(GetParam().width) / 750.f; }

    std::unique_ptr<engine::sdl::SdlPlatform> platform;
};

TEST_P(DesignFrameTest, TheAlertFillsTheScreenAndItsOkTakesAClickWhereItIsDrawn) {
    const int w = GetParam().width, h = GetParam().height;
    int oks = 0;
    ModuleHelper::ShowAlertWindow("", engine::Owner::none(), [&] { ++oks; });
    advance(0.5);  // the pop-in is over
    Picture p = shoot();
    ASSERT_EQ(p.width(), w);
    ASSERT_EQ(p.height(), h);

    // The mask reaches every edge and corner.
    const int edges[][2] = {{0, 0},         {w - 1, 0}, {0, h - 1},     {w - 1, h - 1}, {w / 2, 0},
                            {w / 2, h - 1}, {0, h / 2}, {w - 1, h / 2}, {w / 2, h / 10}};
    for (auto& e : edges) EXPECT_TRUE(p.near(e[0], e[1], kMaskOnWhite, 6)) << p.describe(e[0], e[1]);

    // The panel (620 × 420 in design units) is centred at its scaled size.
    const float s = scale(), cx = float(w) / 2, cy = float(h) / 2;
    const float halfW = 310 * s, halfH = 210 * s;
    auto at = [&](float x, float y) { return std::pair<int, int>{int(std::lround(x)), int(std::lround(y))}; };
    struct Probe {
        float x, y;
        Rgba colour;
    };
    const Probe probes[] = {
        {cx - halfW + 4, cy + 150 * s, kPanel}, {cx - halfW - 4, cy + 150 * s, kMaskOnWhite},
        {cx + halfW - 4, cy + 150 * s, kPanel}, {cx + halfW + 4, cy + 150 * s, kMaskOnWhite},
        {cx - 200 * s, cy + halfH - 4, kPanel}, {cx - 200 * s, cy + halfH + 4, kMaskOnWhite},
        {cx - 200 * s, cy - halfH + 4, kPanel}, {cx - 200 * s, cy - halfH - 4, kMaskOnWhite},
        {cx + 125 * s, cy - 140 * s, kButton},  // the OK button (260 × 90 at 0, -140)
    };
    for (const Probe& q : probes) {
        auto [x, y] = at(q.x, q.y);
        EXPECT_TRUE(p.near(x, y, q.colour, 6)) << x << "," << y << ": " << p.describe(x, y);
    }

    // A click near the right end of the scaled button, outside where an unscaled one would be.
    auto [bx, by] = at(cx + 125 * s, cy - 140 * s);
    ASSERT_GT(125 * s, 130.f + 20);
    engine::ui::pointerDown(float(bx), float(by));
    engine::ui::pointerUp(float(bx), float(by));
    advance(0.3);
    EXPECT_EQ(oks, 1);
    EXPECT_EQ(ModuleManager::GetWindow(WinEnum::Game_Public_AlertView), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Screens, DesignFrameTest, testing::Values(Screen{1080, 1920}, Screen{1080, 2340}),
                         [](const testing::TestParamInfo<Screen>& i) {
                             return std::to_string(i.param.width) + "x" + std::to_string(i.param.height);
                         });

}  // namespace
