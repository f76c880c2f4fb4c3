// Pictures of the player-info, share, real-name, red-packet, record, task, shop and
// red-power windows as the client draws them on a 1080 × 1920 screen and on a taller
// 1080 × 2340 one, against the stand-in; scripts/screens keeps them in docs/screens.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ScreenFixture.h"
#include "ScreenShot.h"
#include "engine/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/window/WindowManager.h"
#include "screens/SlotUserIDCheckinView.h"

using W = WinEnum;

namespace {

struct Screen {
    int width;
    int height;
};

class PeripheryScreens : public ScreenFixture, public testing::WithParamInterface<Screen> {
  protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // After the fixture's engine reset, so that the windows are laid out for this screen.
        sdl = ScreenShot::startHeadless(GetParam().width, GetParam().height);
    }
    // The picture's name: the window's alone on the usual screen, with the size on another.
    static std::string pictureName(const std::string& window) {
        const Screen s = GetParam();
        if (s.width == 1080 && s.height == 1920) return window;
        return window + "-" + std::to_string(s.width) + "x" + std::to_string(s.height);
    }
    void expectScreenSize(const Picture& p) {
        EXPECT_EQ(p.width(), GetParam().width);
        EXPECT_EQ(p.height(), GetParam().height);
    }
    void TearDown() override {
        ScreenFixture::TearDown();
        sdl.reset();
    }

    // The colour drawn at the centre of an object of the window (a point inside it for
    // an object whose centre is empty: `offset` in screen pixels).
    Rgba colourAt(const Picture& p, W id, const std::string& path, engine::Vec2 offset = {0, 0}) {
        engine::GameObject* o = find(id, path);
        if (!o) return {};
        const engine::Vec2 c = engine::ui::screenCenter(*o) + offset;
        return p.at(int(c.x), int(c.y));
    }

    std::unique_ptr<engine::sdl::SdlPlatform> sdl;
};

// Whether a colour is close to `want` on each channel.
bool near(Rgba got, Rgba want, int tolerance = 40) {
    auto d = [](int a, int b) { return a > b ? a - b : b - a; };
    return d(got.r, want.r) <= tolerance && d(got.g, want.g) <= tolerance && d(got.b, want.b) <= tolerance;
}

std::string text(Rgba c) {
    return "rgb(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

const Rgba kCream{255, 248, 232};      // the panel's inner area
const Rgba kCloseRed{245, 120, 105};   // the close button's disc, above its cross
const Rgba kGreenButton{80, 185, 70};  // a green button beside its label
const Rgba kRedButton{235, 95, 80};    // a red button beside its label
const Rgba kRibbonRed{215, 68, 50};    // the title ribbon under its text
const Rgba kRowCream{255, 252, 240};   // a task or shop row

// Points in screen pixels from an object's centre (the design frame is 750 wide on either
// screen, so one design pixel is the same number of screen pixels on both).
constexpr engine::Vec2 kAboveCross{0, 30};
constexpr engine::Vec2 kBesideLabel{-190, -20};
constexpr engine::Vec2 kUnderTitle{0, -40};
// Right of the panel's centre, inside its inner area and clear of its contents.
constexpr engine::Vec2 kPanelSide{380, 0};

}  // namespace

TEST_P(PeripheryScreens, EachWindowIsDrawnWithItsPanelTitleButtonsAndPictures) {
    struct Probe {
        const char* path;
        Rgba colour;
        engine::Vec2 offset{0, 0};
    };
    struct Case {
        W id;
        const char* picture;
        std::vector<Probe> probes;
    };
    const std::vector<Case> cases = {
        {W::GAME_USER_INFO,
         "user_info",
         {{"bg", kCream, kPanelSide},
          {"bg/title", kRibbonRed, kUnderTitle},
          {"bg/btn_close", kCloseRed, kAboveCross},
          {"bg/btn_share", kGreenButton, kBesideLabel},
          {"bg/avatar", {88, 64, 165}, {-110, 40}}}},
        {W::Game_Share_View,
         "share",
         {{"bg", kCream, kPanelSide},
          {"bg/title", kRibbonRed, kUnderTitle},
          {"bg/btn_close", kCloseRed, kAboveCross},
          {"bg/card", {255, 177, 59}, {-300, -225}}}},
        {W::GAME_USER_ID_CHECKIN,
         "real_name",
         {{"bg", kCream, kPanelSide},
          {"bg/title", kRibbonRed, kUnderTitle},
          {"bg/name_input", {255, 255, 255}, {300, 0}},
          {"bg/id_input", {255, 255, 255}, {300, 0}},
          {"bg/btn_submit", kGreenButton, kBesideLabel}}},
        {W::GAME_RED_REWARD,
         "red_packet",
         {{"bg", kCream, kPanelSide},
          {"bg/title", kRibbonRed, kUnderTitle},
          {"bg/btn_close", kCloseRed, kAboveCross},
          {"bg/packet", {215, 45, 40}, {0, -150}},
          {"bg/btn_record", kRedButton, kBesideLabel}}},
        {W::GAME_RED_REWARD_RECORD,
         "red_packet_record",
         {{"bg", kCream, kPanelSide},
          {"bg/title", kRibbonRed, kUnderTitle},
          {"bg/btn_close", kCloseRed, kAboveCross},
          {"bg/header", {243, 220, 168}},
          {"bg/empty", {246, 210, 200}, {-80, -40}}}},
        {W::Game_Task_View,
         "task",
         {{"bg", kCream, kPanelSide},
          {"bg/title", kRibbonRed, kUnderTitle},
          {"bg/btn_close", kCloseRed, kAboveCross},
          {"bg/task_1", kRowCream, {120, -60}},
          {"bg/task_4/icon", {61, 134, 216}, {0, -30}}}},
        {W::SHOP_VIEW,
         "shop",
         {{"bg/title", kRibbonRed, kUnderTitle},
          {"bg/btn_close", kCloseRed, kAboveCross},
          {"bg/Scroll View/Viewport/Content/row_1/btn_buy", kGreenButton, {-110, -15}},
          {"bg/Scroll View/Viewport/Content/row_1", kRowCream, {40, -70}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        ModuleManager::OpenModule(c.id);
        advance(kPopIn);
        ASSERT_TRUE(shown(c.id));
        Picture p = ScreenShot::take(*sdl, pictureName(c.picture));
        expectScreenSize(p);
        // The window is laid out for this screen: its panel in the middle, the dimmed
        // backdrop alike at the top and the bottom.
        engine::GameObject* panel = find(c.id, "bg");
        ASSERT_TRUE(panel);
        EXPECT_NEAR(engine::ui::screenCenter(*panel).y, p.height() / 2.0, 0.1 * p.height());
        const Rgba top = p.at(8, 8), bottom = p.at(8, p.height() - 8);
        EXPECT_TRUE(near(top, bottom, 8)) << text(top) << " above, " << text(bottom) << " below";
        // The panel is drawn over the dimmed screen.
        for (const Probe& probe : c.probes) {
            const Rgba got = colourAt(p, c.id, probe.path, probe.offset);
            EXPECT_TRUE(near(got, probe.colour)) << probe.path << ": " << text(got);
        }
        ModuleManager::CloseAllModule();
        advance(0.3);
    }
}

TEST_P(PeripheryScreens, TheRealNameFormDrawsWhatIsTypedInsideItsFields) {
    const W form = W::GAME_USER_ID_CHECKIN;
    ModuleManager::OpenModule(form);
    advance(kPopIn);
    // Dark strokes in the left half of a field: the placeholder is a light grey, the typed
    // text a dark brown.
    auto darkInField = [&](const Picture& p, const char* field) {
        engine::GameObject* o = find(form, field);
        if (!o) return false;
        const auto corners = engine::ui::screenCorners(*o);  // lower left, upper left, upper right, ...
        const int x0 = int(std::min(corners[0].x, corners[2].x)),
                  x1 = int(std::max(corners[0].x, corners[2].x));
        const int y0 = int(std::min(corners[0].y, corners[2].y)),
                  y1 = int(std::max(corners[0].y, corners[2].y));
        for (int y = y0 + 10; y < y1 - 10; ++y)
            for (int x = x0 + 10; x < (x0 + x1) / 2; ++x) {
                const Rgba c = p.at(x, y);
                if (c.r < 110 && c.g < 90 && c.b < 80) return true;
            }
        return false;
    };
    // Before typing (the window's own picture is taken above; this one is not kept).
    TempDir scratch;
    std::string why;
    ASSERT_TRUE(sdl->saveScreenshot(scratch.path() / "empty.png", why)) << why;
    Picture empty = Picture::load(scratch.path() / "empty.png");
    EXPECT_FALSE(darkInField(empty, "bg/name_input"));
    EXPECT_FALSE(darkInField(empty, "bg/id_input"));

    ASSERT_TRUE(click(form, "bg/name_input"));
    engine::input::typeText("李小龙");
    ASSERT_TRUE(click(form, "bg/id_input"));
    engine::input::typeText("11010519491231002X");
    advance(0.1);
    Picture typed = ScreenShot::take(*sdl, pictureName("real_name-typed"));
    expectScreenSize(typed);
    EXPECT_TRUE(darkInField(typed, "bg/name_input"));
    EXPECT_TRUE(darkInField(typed, "bg/id_input"));
}

TEST_P(PeripheryScreens, TheRedPowerWindowAsTheFrameworkWouldShowIt) {
    // Nothing in the game opens it; shown here through the framework alone, on a canvas of
    // its own, to see its template.
    auto& windows = engine::WindowManager::instance();
    auto view = windows.load(int(W::SLOT_RED_POWER_VIEW));
    ASSERT_TRUE(view);
    view->root()->addComponent<engine::ui::Canvas>();
    ASSERT_TRUE(windows.show(int(W::SLOT_RED_POWER_VIEW), engine::WindowLayer::Bottom));
    // The design frame on the screen, as a controller's show gives it.
    auto scaler = windows.layer(engine::WindowLayer::Bottom)->addComponent<engine::ui::CanvasScaler>();
    scaler->referenceResolution = {750, 1334};
    scaler->apply();
    advance(0.1);
    Picture p = ScreenShot::take(*sdl, pictureName("red_power"));
    expectScreenSize(p);
    const Rgba heart = colourAt(p, W::SLOT_RED_POWER_VIEW, "bg/meter", {-60, 40});
    EXPECT_TRUE(near(heart, {240, 70, 100}, 60)) << text(heart);
    EXPECT_TRUE(near(colourAt(p, W::SLOT_RED_POWER_VIEW, "bg", kPanelSide), kCream));
}

INSTANTIATE_TEST_SUITE_P(Phones, PeripheryScreens, testing::Values(Screen{1080, 1920}, Screen{1080, 2340}),
                         [](const testing::TestParamInfo<Screen>& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });
