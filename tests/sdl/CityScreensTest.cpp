// Pictures of the raid screen (attack and raid) over the main window, the city with its top
// bar, and the city map, each brought up against the stand-in as a player brings it up and
// drawn as the client's --screenshot draws it. A few pixels prove that each is drawn: its
// buttons, pictures and texts.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "CityScreenFixture.h"
#include "Picture.h"
#include "ScreenShot.h"
#include "engine/sdl/SdlPlatform.h"
#include "screens/GameTopView.h"
#include "screens/MainView.h"
#include "screens/SlotCityMapsView.h"
#include "screens/SlotCityView.h"
#include "screens/SlotEnemyView.h"

namespace {

const Rgba kRedButton{229, 88, 78, 255};
const Rgba kTitleBanner{231, 97, 66, 255};
const Rgba kSeatMark{255, 122, 106, 255};  // the X on a seat not yet dug
const Rgba kPit{35, 20, 6, 255};
const Rgba kGreenButton{88, 186, 73, 255};
const Rgba kHammer{92, 190, 76, 255};
const Rgba kGreyHammer{149, 149, 149, 255};
const Rgba kAvatarFace{255, 216, 176, 255};
const Rgba kDoneArea{92, 164, 68, 255};
const Rgba kPadlock{255, 200, 58, 255};

class Shots : public CityScreenFixture {
  protected:
    void SetUp() override {
        CityScreenFixture::SetUp();
        // Today's sign-in done, so that no check-in covers the main window's windows.
        ASSERT_TRUE(exchange([](auto cb) { UserModel::getInstance().API_DAILY(engine::Owner::none(), cb); }));
        platform = ScreenShot::startHeadless(width, height);
    }
    void TearDown() override {
        platform.reset();
        CityScreenFixture::TearDown();
    }
    Picture shoot(const std::string& name) { return ScreenShot::take(*platform, name); }

    // Screen pixels of a point given in design units from the centre of the screen.
    int px(float x) const { return int(std::lround(width / 2.f + x * scale())); }
    int py(float y) const { return int(std::lround(height / 2.f + y * scale())); }
    float scale() const { return width / 750.f; }
    // The design frame's half height.
    float halfHeight() const { return height / scale() / 2; }

    // The picture shows (or, with `shown` false, does not show) `colour` at the design point
    // (x, y) from the screen's centre.
    void expectAt(const Picture& p, float x, float y, Rgba colour, const std::string& what,
                  bool shown = true) const {
        EXPECT_EQ(p.near(px(x), py(y), colour, shown ? 8 : 30), shown)
            << what << ": " << p.describe(px(x), py(y));
    }
    // The city's back button at the bottom of the screen, and the top bar's avatar at its top.
    void expectCityFrame(const Picture& p) const {
        expectAt(p, -175, 86 - halfHeight(), kGreenButton, "the back button");
        expectAt(p, -307, halfHeight() - 59, kAvatarFace, "the top bar's avatar");
    }

    int width = 1080, height = 1920;
    std::unique_ptr<engine::sdl::SdlPlatform> platform;
};

class RaidScreens : public Shots {};
class CityScreens : public Shots {};
class TallCityScreens : public Shots {
  protected:
    TallCityScreens() { height = 2340; }
};

}  // namespace

TEST_F(RaidScreens, Attack) {
    setPending("attack");
    // The main window opens the raid screen while an attack is pending, then the top bar.
    open<MainView>(WinEnum::Game_Main_View);
    ASSERT_TRUE(shown(WinEnum::GAME_ENEMY_VIEW));
    Picture p = shoot("raid_attack");
    ASSERT_EQ(p.width(), width);
    expectAt(p, -100, -360, kRedButton, "the attack button");
    expectAt(p, -200, 430, kTitleBanner, "the title");
    expectAt(p, -160, -57, kSeatMark, "no seat", false);
    expectAt(p, -307, halfHeight() - 59, kAvatarFace, "the top bar over it");
}

TEST_F(RaidScreens, Raid) {
    setPending("stole", R"({"2": false})");
    open<MainView>(WinEnum::Game_Main_View);
    ASSERT_TRUE(shown(WinEnum::GAME_ENEMY_VIEW));
    Picture p = shoot("raid_stole");
    ASSERT_EQ(p.width(), width);
    expectAt(p, -160, -57, kSeatMark, "seat 1");
    expectAt(p, 160, -84, kPit, "seat 2 is dug");
    expectAt(p, 0, -360, kRedButton, "no attack button", false);
}

TEST_F(CityScreens, City) {
    setCity(1, 3, 0, 6, 4, 52000);
    open<MainView>(WinEnum::Game_Main_View);
    ASSERT_TRUE(click(WinEnum::Game_Main_View, "bg/bottom/btn_city"));
    ASSERT_TRUE(shown(WinEnum::SLOT_CITY_VIEW));
    advance(0.5);
    Picture p = shoot("city");
    ASSERT_EQ(p.width(), width);
    expectCityFrame(p);
    // Building a's hammer (20,000 gold) is enabled, building d's (60,000) grey.
    expectAt(p, -106, 0.27f * 2 * halfHeight() - halfHeight() - 92, kHammer, "hammer a");
    expectAt(p, 268, -92, kGreyHammer, "hammer d");
}

TEST_F(CityScreens, Map) {
    setCity(0, 0, 0, 0, 0, 52000, 3);
    open<SlotCityView>(WinEnum::SLOT_CITY_VIEW);
    ASSERT_TRUE(click(WinEnum::SLOT_CITY_VIEW, "background/btn_map"));
    ASSERT_TRUE(shown(WinEnum::SLOT_CITY_MAPS_VIEW));
    Picture p = shoot("city_map");
    ASSERT_EQ(p.width(), width);
    expectAt(p, -175, -444, kDoneArea, "city 1 done");
    expectAt(p, -145, -119, kPadlock, "city 3 locked");
}

TEST_F(TallCityScreens, City) {
    setCity(2, 5, 1, 6, 6, 1234567);
    ASSERT_TRUE(open<SlotCityView>(WinEnum::SLOT_CITY_VIEW));
    advance(0.5);
    Picture p = shoot("city_1080x2340");
    ASSERT_EQ(p.height(), height);
    // The buttons stay at the bottom, the top bar at the top of the taller screen.
    expectCityFrame(p);
}
