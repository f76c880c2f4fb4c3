// The loop of the game through the windows, as a player goes round it: spins on the main
// window until one leaves an attack or a raid, the raid screen, the way back to the main
// window with the gold counted up in the top bar; and the city, reached from the main window
// and left for it again. The stand-in answers, with its seed, so the spins are the same on
// every run.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "BusRecorder.h"
#include "CityScreenFixture.h"
#include "models/UserBuildingsModel.h"
#include "models/UserEnemyResultModel.h"
#include "models/UserSlotModel.h"
#include "screens/GameTopView.h"
#include "screens/MainView.h"
#include "screens/SlotCityView.h"
#include "screens/SlotEnemyView.h"

namespace {

constexpr WinEnum kMain = WinEnum::Game_Main_View;
constexpr WinEnum kRaid = WinEnum::GAME_ENEMY_VIEW;
constexpr WinEnum kTop = WinEnum::Game_Top_View;
constexpr WinEnum kCity = WinEnum::SLOT_CITY_VIEW;

class GameLoop : public CityScreenFixture {
  protected:
    void SetUp() override {
        CityScreenFixture::SetUp();
        // Today's sign-in done, so that no check-in covers the main window.
        ASSERT_TRUE(exchange([](auto cb) { UserModel::getInstance().API_DAILY(engine::Owner::none(), cb); }));
    }

    // The main window as the login window opens it.
    std::shared_ptr<MainView> openMain() { return open<MainView>(kMain); }
    // One spin from the spin button, to the end of the reels' run.
    void spin() {
        ASSERT_TRUE(click(kMain, "bg/bottom/btn_spin"));
        ASSERT_TRUE(finish());
        advance(1.8);
    }
    // The small gold effects standing on the main window.
    int goldEffects(const MainView& view) {
        int n = 0;
        for (const auto& child : view.root()->children())
            n += child->name() == "Effect_show_coin_reward_few" && !child->destroyPending();
        return n;
    }
    std::string topGoldText() {
        return find(kTop, "top_bg/gold_border/value")->getComponent<engine::ui::Text>()->text();
    }
};

}  // namespace

TEST_F(GameLoop, ASpinThatLeavesAnAttackOrARaidGoesThroughTheRaidScreenAndBack) {
    setPlayer([](standin::Player& p) { p.slot["user_spins"] = 5000; });
    auto main = openMain();
    ASSERT_TRUE(main);
    advance(0.5);  // the top bar has counted up

    std::set<std::string> ended;
    bool effectSeen = false;
    for (int spins = 0; spins < 300 && (ended.size() < 2 || !effectSeen); ++spins) {
        spin();
        if (!shown(kRaid)) {
            ASSERT_TRUE(main->isShowResultFinish) << "no raid pending: the spin button is free";
            continue;
        }
        const std::string status = *UserSlotModel::getInstance().data.slot_status;
        const int64_t gold = UserModel::getInstance().data.gold;
        const int64_t spinGold = UserSlotModel::getInstance().data.last_reward_gold;
        SCOPED_TRACE(status + " after spin " + std::to_string(spins + 1));
        EXPECT_FALSE(main->isShowResultFinish) << "locked while the raid screen is up";
        advance(kPopIn);
        const int effectsBefore = goldEffects(*main);
        if (ended.empty()) {
            // The raid screen takes the clicks meant for the main window below it.
            ASSERT_TRUE(click(kMain, "bg/top_buttons/btn_video"));
            EXPECT_FALSE(shown(WinEnum::GAME_AD_REWARD_VIEW));
            ASSERT_TRUE(shown(kRaid));
        }

        std::string seat;
        if (status == "attack") {
            ASSERT_TRUE(click(kRaid, "bg/enemy_building/btn_attack"));
        } else {
            int free = 1;
            while (UserSlotModel::getInstance().data.EnemyStoleSeats().count(std::to_string(free))) ++free;
            seat = std::to_string(free);
            ASSERT_TRUE(click(kRaid, "bg/stole_target_" + seat));
        }
        ASSERT_TRUE(finish());
        const auto& result = UserEnemyResultModel::getInstance().data;
        EXPECT_EQ(status == "attack" ? result.attack_succ : result.stole_succ, 1)
            << "the server took its type";
        if (!seat.empty()) {
            // The server marks the seat it was sent with the gold it paid.
            const auto taken = UserSlotModel::getInstance().data.EnemyStoleSeats();
            EXPECT_TRUE(taken.count(seat)) << "seat " << seat << " was sent";
        }

        // The server has cleared the status: the main window is back with its spin button
        // free, shows the spin's gold once more, and the top bar counts to the new gold.
        EXPECT_EQ(UserSlotModel::getInstance().data.slot_status, "");
        EXPECT_TRUE(main->isShowResultFinish);
        EXPECT_EQ(goldEffects(*main), effectsBefore + (spinGold > 0 ? 1 : 0));
        effectSeen = effectSeen || spinGold > 0;
        const int64_t won = UserModel::getInstance().data.gold - gold;
        EXPECT_EQ(won, status == "attack" ? 20000 : 10000);
        advance(0.1);
        const auto top = window<GameTopView>(kTop);
        ASSERT_TRUE(top);
        EXPECT_NE(topGoldText(), NumberChangeComponent::formatNumber(gold + won, "N0")) << "still counting";
        advance(0.4);
        EXPECT_EQ(topGoldText(), NumberChangeComponent::formatNumber(gold + won, "N0"));
        EXPECT_FALSE(shown(kRaid));
        ended.insert(status);
    }
    EXPECT_EQ(ended, (std::set<std::string>{"attack", "stole"}));
    EXPECT_TRUE(effectSeen) << "no raid came after a spin that paid gold";
}

TEST_F(GameLoop, TheCityIsReachedFromTheMainWindowAndLeftForIt) {
    setCity(2, 0, 0, 0, 0, 100000);
    openMain();
    ASSERT_TRUE(click(kMain, "bg/bottom/btn_city"));
    advance(0.3);
    ASSERT_TRUE(shown(kCity));
    EXPECT_FALSE(shown(kMain)) << "the city closes every other window";
    ASSERT_TRUE(shown(kTop)) << "and opens the top bar again";

    // An upgrade counts the top bar down to the gold left.
    ASSERT_TRUE(click(kCity, "background/buildings/buildinga/hammer"));
    ASSERT_TRUE(finish());
    advance(0.5);
    EXPECT_EQ(UserBuildingsModel::getInstance().data.building_seat_level_a, 3);
    EXPECT_EQ(topGoldText(), "80,000");

    ASSERT_TRUE(click(kCity, "background/btn_back"));
    advance(0.3);
    EXPECT_TRUE(shown(kMain));
    EXPECT_FALSE(shown(kCity));
    EXPECT_TRUE(shown(kTop)) << "the main window opens the top bar after its show";
}
