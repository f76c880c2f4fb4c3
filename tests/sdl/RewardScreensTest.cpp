// Pictures of the daily check-in, the lucky wheel and the ranking as a player sees them,
// each brought up against the stand-in and drawn as the client's --screenshot draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "AdScreenFixture.h"
#include "Picture.h"
#include "ScreenShot.h"
#include "UiScene.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/Sprite.h"
#include "framework/ModuleManager.h"
#include "models/UserModel.h"
#include "screens/DailyCheckInView.h"
#include "screens/RankView.h"
#include "screens/WheelView.h"

namespace {

bool grey(Rgba c) {
    return std::abs(int(c.r) - int(c.g)) < 14 && std::abs(int(c.g) - int(c.b)) < 14;
}
bool red(Rgba c) {
    return c.r > 150 && c.g < 110 && c.b < 110;
}
bool gold(Rgba c) {
    return c.r > 190 && c.g > 120 && c.b < 110;
}
bool purple(Rgba c) {
    return c.b > c.g + 40 && c.r > c.g;
}

class RewardScreens : public AdScreenFixture {
  protected:
    void TearDown() override {
        platform.reset();
        AdScreenFixture::TearDown();
    }
    // SDL on a phone's screen, with the game's background behind the windows.
    void start(int width = 1080, int height = 1920) {
        platform = ScreenShot::startHeadless(width, height);
        UiScene::image(UiScene::canvas("Behind", -100, false), "background", {},
                       {float(width), float(height)})
            ->getComponent<engine::ui::Image>()
            ->setSprite(engine::ui::Sprite::load("Image/ui/bg_main"));
    }
    // The pixel at the centre of the window's object at `path`, moved by (dx, dy) design units.
    Rgba at(const Picture& p, WinEnum id, const std::string& path, float dx = 0, float dy = 0) {
        const engine::Vec2 c = engine::ui::screenCenter(*find(id, path));
        const float s = float(p.width()) / 750.f;
        return p.at(int(std::lround(c.x + dx * s)), int(std::lround(c.y + dy * s)));
    }
    // Signs in on `days` days in a row, as the stand-in counts them; the next day is the one
    // the picture shows.
    void signDays(int days) {
        for (int d = 0; d < days; ++d) {
            ASSERT_TRUE(
                exchange([](auto cb) { UserModel::getInstance().API_DAILY(engine::Owner::none(), cb); }));
            passDays(1);
        }
        ASSERT_TRUE(
            exchange([](auto cb) { UserModel::getInstance().API_ADData(engine::Owner::none(), cb); }));
    }
    // The share of the pixels of the object's rectangle that `pick` picks.
    template <class Pick>
    static float share(const Picture& p, engine::GameObject* object, Pick pick) {
        const auto corners = engine::ui::screenCorners(*object);
        float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
        for (auto c : corners)
            x0 = std::min(x0, c.x), x1 = std::max(x1, c.x), y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
        int n = 0, picked = 0;
        for (int y = int(y0); y < int(y1); ++y)
            for (int x = int(x0); x < int(x1); ++x, ++n) picked += pick(p.at(x, y));
        return n ? float(picked) / float(n) : 0.f;
    }
    static std::string describe(Rgba c) {
        return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
    }

    std::unique_ptr<engine::sdl::SdlPlatform> platform;
};

TEST_F(RewardScreens, DailyCheckIn) {
    start();
    ASSERT_TRUE(loginWithTables());
    signDays(3);  // days 1 to 3 signed, day 4 claimable
    ASSERT_TRUE(open<DailyCheckInView>(WinEnum::DailyCheckInView));
    pump(6.2);  // the close button shows
    Picture p = ScreenShot::take(*platform, "daily_checkin");
    ASSERT_EQ(p.width(), 1080);
    const WinEnum id = WinEnum::DailyCheckInView;
    EXPECT_TRUE(grey(at(p, id, "bg/point2"))) << describe(at(p, id, "bg/point2"));
    EXPECT_TRUE(gold(at(p, id, "bg/point5"))) << describe(at(p, id, "bg/point5"));  // coins, in colour
    EXPECT_TRUE(red(at(p, id, "bg/point4/claim/ribbon", -60)))
        << describe(at(p, id, "bg/point4/claim/ribbon", -60));
    EXPECT_TRUE(red(at(p, id, "bg/btn_close", 25))) << describe(at(p, id, "bg/btn_close", 25));
    EXPECT_TRUE(red(at(p, id, "bg/title", -200))) << describe(at(p, id, "bg/title", -200));
}

TEST_F(RewardScreens, DailyCheckInOnATallScreen) {
    start(1080, 2340);
    ASSERT_TRUE(loginWithTables());
    ASSERT_TRUE(open<DailyCheckInView>(WinEnum::DailyCheckInView));
    Picture p = ScreenShot::take(*platform, "daily_checkin_1080x2340");
    ASSERT_EQ(p.height(), 2340);
    const WinEnum id = WinEnum::DailyCheckInView;
    EXPECT_TRUE(red(at(p, id, "bg/point1/claim/ribbon", -60)));
    EXPECT_TRUE(gold(at(p, id, "bg/point3")));
    // The mask darkens the whole screen, edges included.
    const Rgba corner = p.at(2, 2), top = p.at(1078, 2337);
    EXPECT_LT(int(corner.r) + corner.g + corner.b, 200) << describe(corner);
    EXPECT_LT(int(top.r) + top.g + top.b, 200) << describe(top);
}

TEST_F(RewardScreens, Wheel) {
    start();
    ASSERT_TRUE(loginWithTables());
    auto view = open<WheelView>(WinEnum::Game_Wheel_View);
    ASSERT_TRUE(view);
    const WinEnum id = WinEnum::Game_Wheel_View;
    // Standing as the template puts it: the first sector, purple, under the pointer.
    Picture still = ScreenShot::take(*platform, "wheel");
    EXPECT_TRUE(red(at(still, id, "bg/pointer", 0, -25))) << describe(at(still, id, "bg/pointer", 0, -25));
    EXPECT_TRUE(gold(at(still, id, "bg/btn_run", -130))) << describe(at(still, id, "bg/btn_run", -130));
    EXPECT_TRUE(purple(at(still, id, "bg/wheel_run", 0, 62)))
        << describe(at(still, id, "bg/wheel_run", 0, 62));

    // The sector drawn comes from the engine's random numbers: seeded, the picture is the
    // same at every run.
    engine::Engine::instance().random().seed(8);
    ASSERT_TRUE(click(id, "bg/btn_run"));
    pump(5.6);  // the reward video
    ASSERT_TRUE(view->isRun);
    for (int i = 0; i < 300 && view->isRun; ++i) advance(0.1);
    ASSERT_FALSE(view->isRun);
    Picture turned = ScreenShot::take(*platform, "wheel-turned");
    // Under the pointer lies the sector drawn: purple or red (even or odd), not a border's gold.
    const Rgba sector = at(turned, id, "bg/wheel_run", 0, 62);
    const int drawn = int(view->endAngle / WheelView::kSectorAngle);
    EXPECT_TRUE(drawn % 2 == 0 ? purple(sector) : red(sector)) << drawn << " " << describe(sector);
    // Between the wheel and the run button the window tells nothing: the panel's cream there,
    // before the turn and after it.
    for (float dy : {-320.f, -350.f, -380.f}) {
        const Rgba was = at(still, id, "bg/wheel_run", 0, dy), is = at(turned, id, "bg/wheel_run", 0, dy);
        EXPECT_GT(int(is.r), 230) << dy << " " << describe(is);
        EXPECT_FALSE(purple(is)) << dy << " " << describe(is);
        EXPECT_EQ(describe(was), describe(is)) << "at " << dy;
    }
}

TEST_F(RewardScreens, Rank) {
    start();
    for (int i = 1; i <= 6; ++i) ASSERT_TRUE(login("uid-" + std::to_string(i), "dev-" + std::to_string(i)));
    auto view = open<RankView>(WinEnum::Game_Rank_View);
    ASSERT_TRUE(view);
    ASSERT_TRUE(finish());
    advance(0.7);  // the rows drop in
    ASSERT_EQ(view->rows().size(), 6u);
    Picture p = ScreenShot::take(*platform, "rank");
    const auto centre = [&](engine::GameObject* o, float dx, float dy = 0) {
        const engine::Vec2 c = engine::ui::screenCenter(*o);
        return p.at(int(std::lround(c.x + dx * 1.44f)), int(std::lround(c.y + dy * 1.44f)));
    };
    engine::GameObject* first = view->rows()[0];
    EXPECT_GT(share(p, first->find("coin"), gold), 0.2f);
    engine::GameObject* prize = nullptr;  // the first place's first reward, its gold as the coin
    for (const auto& child : first->children())
        if (!prize && child->name() == "reward_item" && child->activeSelf()) prize = child.get();
    ASSERT_TRUE(prize);
    EXPECT_GT(share(p, prize, gold), 0.2f);
    const Rgba row = centre(view->rows()[4], 50);
    EXPECT_GT(int(row.r), 230) << describe(row);  // the row's cream panel
}

}  // namespace
