// The main window as a player sees it: drawn at 1080 × 1920 against the stand-in, and, in a
// real window, reached through the login window and spun by real mouse clicks.
#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "Picture.h"
#include "ScreenFixture.h"
#include "ScreenShot.h"
#include "SdlEvents.h"
#include "core/GameEnv.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/sdl/SdlScreen.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/Sprite.h"
#include "models/UserModel.h"
#include "models/UserSlotModel.h"
#include "screens/LoginView.h"
#include "screens/MainView.h"

namespace {

constexpr WinEnum kMain = WinEnum::Game_Main_View;

// Which of the six symbols a drawn tile looks most like: its middle, sampled on a grid, is
// compared with the same places of each symbol's own picture.
int drawnSymbol(const Picture& shot, const std::array<engine::Vec2, 4>& tile) {
    static std::vector<Picture> pictures;
    if (pictures.empty())
        for (int s = 1; s <= 6; ++s)
            pictures.push_back(
                Picture::load(engine::ui::Sprite::load("Image/slotitems/item" + std::to_string(s))->file()));
    int best = 0;
    long bestDistance = -1;
    for (int s = 1; s <= 6; ++s) {
        const Picture& p = pictures[size_t(s - 1)];
        long distance = 0;
        for (float fx = 0.3f; fx < 0.75f; fx += 0.1f)
            for (float fy = 0.3f; fy < 0.75f; fy += 0.1f) {
                const Rgba a = shot.at(int(tile[0].x + fx * (tile[2].x - tile[0].x)),
                                       int(tile[0].y + fy * (tile[2].y - tile[0].y)));
                const Rgba b = p.at(int(fx * float(p.width())), int(fy * float(p.height())));
                distance += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
            }
        if (bestDistance < 0 || distance < bestDistance) best = s, bestDistance = distance;
    }
    return best;
}

class MainWindowDrawn : public ScreenFixture {
  protected:
    MainWindowDrawn() { options.seed = 11; }  // the same spin, so the same picture
    void logInAndOpen() {
        ASSERT_TRUE(
            exchange([](auto cb) { UserModel::getInstance().API_ADData(engine::Owner::none(), cb); }));
        ASSERT_TRUE(login());
        ASSERT_TRUE(exchange([](auto cb) { UserModel::getInstance().API_DAILY(engine::Owner::none(), cb); }));
        view = open<MainView>(kMain);
        ASSERT_TRUE(view);
    }
    // Logged in, the main window open, one spin clicked and run to its end.
    void spinOnce() {
        logInAndOpen();
        ASSERT_TRUE(view);
        ASSERT_TRUE(click(kMain, "bg/bottom/btn_spin"));
        ASSERT_TRUE(finish());
        advance(2);
        ASSERT_TRUE(view->isShowResultFinish || UserSlotModel::getInstance().isShowEnemyView());
    }
    void expectResultShown(const Picture& p) {
        const std::vector<int32_t> list = UserSlotModel::getInstance().data.LastResult();
        ASSERT_EQ(list.size(), 9u);
        for (int c = 1; c <= 3; ++c)
            for (int r = 0; r < 3; ++r) {
                engine::GameObject* item =
                    view->slotCols.at(size_t(c - 1))->items.at(size_t(r))->gameObject();
                EXPECT_EQ(drawnSymbol(p, engine::ui::screenCorners(*item)), list[size_t(3 * r + c - 1)])
                    << "column " << c << " row " << r;
            }
    }
    std::shared_ptr<MainView> view;
};

class MainWindowScreens : public MainWindowDrawn {};

}  // namespace

TEST_F(MainWindowScreens, TheMainWindowAfterASpin) {
    auto sdl = ScreenShot::startHeadless(1080, 1920);
    spinOnce();
    if (HasFatalFailure()) return;

    Picture p = ScreenShot::take(*sdl, "main");
    ASSERT_EQ(p.width(), 1080);
    ASSERT_EQ(p.height(), 1920);
    expectResultShown(p);
    // The spin button's red face, the gold plaque's rim, the bar's yellow fill.
    const engine::Vec2 spinButton = engine::ui::screenCenter(*find(kMain, "bg/bottom/btn_spin"));
    const Rgba face = p.at(int(spinButton.x), int(spinButton.y) - 60);
    EXPECT_GT(face.r, 180) << p.describe(int(spinButton.x), int(spinButton.y) - 60);
    EXPECT_LT(face.g, 110);
    const auto plaque = engine::ui::screenCorners(*find(kMain, "bg/middle/top"));
    const Rgba rim = p.at(int(plaque[0].x + plaque[2].x) / 2, int(plaque[2].y) - 10);
    EXPECT_GT(rim.r, 200) << p.describe(int(plaque[0].x + plaque[2].x) / 2, int(plaque[2].y) - 10);
    EXPECT_GT(rim.g, 130);
    const auto bar = engine::ui::screenCorners(*find(kMain, "bg/middle/bar_spin_bg"));
    const int barY = int(bar[0].y + bar[2].y) / 2;
    const Rgba fill = p.at(int(bar[0].x) + 60, barY);
    EXPECT_GT(fill.r, 200) << p.describe(int(bar[0].x) + 60, barY);
    EXPECT_GT(fill.g, 150);
}

TEST_F(MainWindowScreens, OnATallerPhoneEverythingStaysOnTheScreen) {
    auto sdl = ScreenShot::startHeadless(1080, 2340);
    spinOnce();
    if (HasFatalFailure()) return;
    Picture p = ScreenShot::take(*sdl, "main-1080x2340");
    ASSERT_EQ(p.height(), 2340);
    expectResultShown(p);
    for (const char* path : {"bg/top_buttons/btn_video", "bg/top_buttons/btn_task", "bg/middle/top",
                             "bg/middle/ScrollView", "bg/bottom/btn_spin", "bg/bottom/btn_city"}) {
        SCOPED_TRACE(path);
        const auto box = engine::ui::screenCorners(*find(kMain, path));
        for (const engine::Vec2& corner : box) {
            EXPECT_GE(corner.x, 0.f);
            EXPECT_LE(corner.x, 1080.f);
            EXPECT_GE(corner.y, 0.f);
            EXPECT_LE(corner.y, 2340.f);
        }
    }
    const engine::Vec2 spinButton = engine::ui::screenCenter(*find(kMain, "bg/bottom/btn_spin"));
    EXPECT_GT(p.at(int(spinButton.x), int(spinButton.y) - 60).r, 180)
        << p.describe(int(spinButton.x), int(spinButton.y) - 60);
}

// A real SDL mouse click, pushed into SDL's queue at the spin button's place in the window,
// spins the reels; pictures before, during and after differ where the reels are.
class MainWindowSpin : public MainWindowDrawn {
  protected:
    void TearDown() override {
        platform.reset();
        MainWindowDrawn::TearDown();
    }
    Picture shot(const std::string& name) {
        std::string why;
        const auto file = dir.path() / (name + ".png");
        EXPECT_TRUE(platform->saveScreenshot(file, why)) << why;
        return Picture::load(file);
    }
    // Pixels of the reels' window that differ between two pictures, sampled on a grid.
    int reelDifferences(const Picture& a, const Picture& b) {
        const auto box = engine::ui::screenCorners(*find(kMain, "bg/middle/ScrollView"));
        int differ = 0;
        for (int x = int(box[0].x) + 4; x < int(box[2].x); x += 8)
            for (int y = int(box[0].y) + 4; y < int(box[2].y); y += 8) {
                const Rgba pa = a.at(x, y), pb = b.at(x, y);
                differ += std::abs(pa.r - pb.r) + std::abs(pa.g - pb.g) + std::abs(pa.b - pb.b) > 60;
            }
        return differ;
    }
    // A left click pushed into SDL's queue at the drawn centre of a window's object, and the
    // frame that takes it in.
    void clickDrawn(WinEnum id, const std::string& path) {
        engine::GameObject* target = find(id, path);
        ASSERT_TRUE(target);
        const engine::Vec2 at = platform->screen()->screenToWindow(engine::ui::screenCenter(*target));
        pushMouseButton(platform->screen()->window(), SDL_MOUSEBUTTONDOWN, at);
        pushMouseButton(platform->screen()->window(), SDL_MOUSEBUTTONUP, at);
        advance(0.02);
    }
    std::unique_ptr<engine::sdl::SdlPlatform> platform;
};

TEST_F(MainWindowSpin, AMouseClickOnTheDrawnSpinButtonSpinsTheReels) {
    eng().setScreenSize(1080, 1920);
    engine::sdl::SdlPlatform::Options o;
    o.width = 1080;
    o.height = 1920;
    o.windowScale = 0.5;
    o.sound = false;
    platform = engine::sdl::SdlPlatform::start(o);
    ASSERT_TRUE(platform->windowed()) << "no window (run the SDL tests through scripts/test): " << log.all();
    // A returning player who signed in today (so no check-in covers the machine) logs in
    // through the login window with the mouse.
    // On a phone the login window sends the platform's id and the device id "uid".
    ASSERT_TRUE(login("player-7", "uid"));
    ASSERT_TRUE(exchange([](auto cb) { UserModel::getInstance().API_DAILY(engine::Owner::none(), cb); }));
    const int64_t player = UserModel::getInstance().data.user_id;
    ASSERT_TRUE(GameEnv::instance);
    GameEnv::instance->platform_uid = "player-7";
    ASSERT_TRUE(open<LoginView>(WinEnum::Game_Login_View));
    ASSERT_TRUE(finish());
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    clickDrawn(WinEnum::Game_Login_View, "bottom/btn_check_agree");
    clickDrawn(WinEnum::Game_Login_View, "bottom/btn_login");
    ASSERT_TRUE(finish());
    advance(kPopIn);
    EXPECT_EQ(UserModel::getInstance().data.user_id, player);
    view = window<MainView>(kMain);
    ASSERT_TRUE(view) << "the login opened the main window";

    const Picture before = shot("before");
    clickDrawn(kMain, "bg/bottom/btn_spin");
    ASSERT_TRUE(finish());
    ASSERT_TRUE(view->slotCols.at(2)->isRuning) << "the click spun the reels";
    advance(0.3);
    const Picture during = shot("during");
    advance(2);
    ASSERT_TRUE(view->slotCols.at(2)->isRunFinish);
    const Picture after = shot("after");

    EXPECT_GT(reelDifferences(before, during), 100);
    EXPECT_GT(reelDifferences(during, after), 100);
    // Above the machine nothing moved.
    const auto buttons = engine::ui::screenCorners(*find(kMain, "bg/top_buttons/btn_rank"));
    const int x = int(buttons[0].x + buttons[2].x) / 2, y = int(buttons[0].y + buttons[2].y) / 2;
    EXPECT_TRUE(during.near(x, y, before.at(x, y), 4))
        << before.describe(x, y) << " / " << during.describe(x, y);
    expectResultShown(after);
}
