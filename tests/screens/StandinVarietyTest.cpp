// The client against the stand-in's own tables and rows, which differ where a real server's
// may: tables out of order, numbers as texts of digits, numeric placement ids, a weight-0
// placement first, partial player rows, rankings in table order. Each case reads a value
// from the one source it must come from, so a client reading another one fails.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdScreenFixture.h"
#include "core/GameEventManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ModuleManager.h"
#include "models/GameSysModel.h"
#include "models/RankModel.h"
#include "models/UserBuildingsModel.h"
#include "models/UserModel.h"
#include "models/UserSessionModel.h"
#include "models/UserSlotModel.h"
#include "models/config/ConfigAdBottomModel.h"
#include "models/config/ConfigDailyRewardModel.h"
#include "models/config/ConfigGameModel.h"
#include "models/config/ConfigModelConfigAdSplashModel.h"
#include "models/config/ConfigSlotTimerModel.h"
#include "screens/DailyCheckInView.h"
#include "screens/MainView.h"
#include "screens/RankView.h"
#include "standin/GameState.h"

namespace {

template <class Table>
std::vector<std::string> idsOf(const Table& confs) {
    std::vector<std::string> out;
    for (const auto& [id, vo] : confs) out.push_back(std::to_string(vo.Id));
    return out;
}

}  // namespace

class StandinVarietyTest : public AdScreenFixture {
  protected:
    // The player's spin state as the stand-in holds it; the client hears of it with the
    // next reconversion's reply.
    void setSpins(int64_t spins, int64_t convertTime) {
        standin->withState([&](standin::GameState& state) {
            standin::Player* p = state.findPlayer(UserModel::getInstance().data.user_id);
            ASSERT_TRUE(p);
            p->slot["user_spins"] = spins;
            p->user["spins"] = spins;
            p->slot["convert_time"] = convertTime;
        });
    }
    bool reconvert() {
        return exchange(
            [](auto cb) { UserSlotModel::getInstance().API_reconvertSpin(engine::Owner::none(), cb); });
    }
    void setPlayer(int64_t id, const std::function<void(standin::Player&)>& edit) {
        standin->withState([&](standin::GameState& state) {
            standin::Player* p = state.findPlayer(id);
            ASSERT_TRUE(p);
            edit(*p);
        });
    }
    std::string text(WinEnum id, const std::string& path) {
        engine::GameObject* o = find(id, path);
        return o ? o->getComponent<engine::ui::Text>()->text() : "(none)";
    }
};

TEST_F(StandinVarietyTest, TablesKeepTheirArrivalOrderAndReadTextNumbersAndNumericIds) {
    ASSERT_TRUE(loginWithTables());

    EXPECT_EQ(idsOf(ConfigGameModel::getInstance().confs),
              (std::vector<std::string>{"5", "3", "1", "4", "2"}));
    EXPECT_EQ(ConfigGameModel::getInstance().confs.at(4).value, 20) << "minutes per step, sent as a text";
    EXPECT_EQ(idsOf(ConfigSlotTimerModel::getInstance().confs),
              (std::vector<std::string>{"3", "1", "4", "2"}));

    // The level steps by the table's order: sorted by Id, level 1 would step to 5 at once.
    UserSlotModel& slot = UserSlotModel::getInstance();
    slot.data.user_spins = 600;
    std::vector<int32_t> levels{1};
    for (int i = 0; i < 4; ++i) levels.push_back(slot.getUpSpin(levels.back()));
    EXPECT_EQ(levels, (std::vector<int32_t>{1, 2, 3, 5, 1}));

    // City 1's prices, one sent as a text of digits, the table's first row being city 2's.
    EXPECT_EQ(UserBuildingsModel::getInstance().data.city_id, 1);
    EXPECT_EQ(UserBuildingsModel::getInstance().getNextBuildingPirce("a", 0), 20000);
    EXPECT_EQ(UserBuildingsModel::getInstance().getNextBuildingPirce("b", 0), 30000);

    // Placement ids sent as numbers are held as their digits, in the order they came, the
    // paused placement (weight 0) first.
    std::vector<std::string> splash, bottom;
    std::vector<int32_t> bottomWeights;
    for (const auto& [id, vo] : ConfigModelConfigAdSplashModel::getInstance().confs) splash.push_back(id);
    for (const auto& [id, vo] : ConfigAdBottomModel::getInstance().confs) {
        bottom.push_back(vo.Id.value_or("(absent)"));
        bottomWeights.push_back(vo.weight);
    }
    EXPECT_EQ(splash, (std::vector<std::string>{"887100002", "887100001"}));
    EXPECT_EQ(bottom, (std::vector<std::string>{"947300003", "947300002", "947300001"}));
    EXPECT_EQ(bottomWeights, (std::vector<int32_t>{0, 1, 2}));
}

// The regeneration runs by "CONFIG_GAME" (20 minutes a step, 6 spins) up to the server's cap
// (120); the main window's text tells the client's fixed rule (30 minutes, 10 spins).
TEST_F(StandinVarietyTest, SpinsRegenerateByTheTableUpToTheServersCapWhileTheTextTellsTheFixedRule) {
    ASSERT_TRUE(loginWithTables());
    EXPECT_EQ(GameSysModel::getInstance().data.FullSpin(), 120);
    UserSlotModel& slot = UserSlotModel::getInstance();

    // An hour ago: three steps of 6 on the stand-in's side.
    setSpins(40, serverNow - 3600);
    ASSERT_TRUE(reconvert());
    EXPECT_EQ(slot.data.user_spins, 58);
    EXPECT_EQ(slot.data.convert_time, serverNow);

    // 50 minutes on, the client counts two steps, and the stand-in credits the same.
    serverNow += 3000;
    device.now += 3000;
    EXPECT_EQ(slot.hasConvertSpins(), 12);
    ASSERT_TRUE(reconvert());
    EXPECT_EQ(slot.data.user_spins, 70);
    EXPECT_EQ(slot.hasConvertSpins(), 0);

    // 110 spins lie below the cap of 120: no extra spins yet.
    setSpins(110, 0);
    ASSERT_TRUE(reconvert());
    auto view = open<MainView>(WinEnum::Game_Main_View);
    ASSERT_TRUE(view);
    advance(0.6);
    EXPECT_EQ(view->user_spine->text(), "110");
    EXPECT_EQ(view->spin_desc_text->text(), "每30分钟恢复10点体力");
    EXPECT_NEAR(view->bar_spin->fillAmount(), 110.f / 120.f, 1e-5);

    setSpins(125, 0);
    ASSERT_TRUE(reconvert());
    GameEventManager::DispatchEvent("UPDATE_USER_INFO");
    EXPECT_EQ(view->user_spine->text(), "120");
    EXPECT_EQ(view->spin_desc_text->text(), "附加体力值:5");
}

// Most replies carry only what changed; the client merges them into what it holds.
TEST_F(StandinVarietyTest, PartialRowsMergeIntoTheRecordsTheClientHolds) {
    ASSERT_TRUE(login());
    const UserVo& user = UserModel::getInstance().data;
    ASSERT_GE(user.user_id, 1);
    EXPECT_EQ(UserSessionModel::getInstance().data.user_id, 0)
        << "the session row leaves the player's id to the player's row";

    ASSERT_TRUE(exchange([](auto cb) {
        UserModel::getInstance().API_IdCheck("张三", "11010119900101123X", engine::Owner::none(), cb);
    }));
    ASSERT_TRUE(exchange([](auto cb) { UserModel::getInstance().API_DAILY(engine::Owner::none(), cb); }));
    EXPECT_EQ(user.gold, 15000);
    EXPECT_EQ(user.daily_mark, 1);
    EXPECT_EQ(user.id_name, "张三");
    EXPECT_EQ(user.user_name, "玩家1");

    // A heartbeat brings gold and spins only; the rest stays.
    setPlayer(user.user_id, [](standin::Player& p) { p.user["gold"] = 250000; });
    const size_t seen = apiRequestsSeen();
    advance(3.1);
    ASSERT_TRUE(finish());
    ASSERT_GT(apiRequestsSeen(), seen) << "no heartbeat went out";
    EXPECT_EQ(user.gold, 250000);
    EXPECT_FALSE(UserModel::getInstance().isIdCheck());
    EXPECT_EQ(user.daily_mark, 1);

    // An upgrade's row holds the one level it raised: the other buildings and the city stay.
    ASSERT_TRUE(exchange(
        [](auto cb) { UserBuildingsModel::getInstance().API_upBuilding("c", engine::Owner::none(), cb); }));
    const UserBuildingsVo& city = UserBuildingsModel::getInstance().data;
    EXPECT_EQ(city.building_seat_level_c, 1);
    EXPECT_EQ(city.city_id, 1);
    EXPECT_EQ(city.next_spend_a, 20000);
    EXPECT_EQ(user.gold, 250000 - 45000);
    EXPECT_EQ(user.id_name, "张三");

    // A reconversion's row holds the spins and the clock: the last spin's result stays.
    setPlayer(user.user_id, [](standin::Player& p) {
        p.slot["last_result"] = "[1,2,3,4,5,6,1,2,3]";
        p.slot["slot_status"] = "attack";
    });
    ASSERT_TRUE(login());  // the whole slot row once
    setSpins(30, 0);
    ASSERT_TRUE(reconvert());
    UserSlotModel& slot = UserSlotModel::getInstance();
    EXPECT_EQ(slot.data.user_spins, 30);
    EXPECT_EQ(slot.data.LastResult().size(), 9u);
    EXPECT_TRUE(slot.isShowEnemyView());
}

// Each day's reward is the entry whose keep_day is that day, whatever its Id or its place in
// the table; the stand-in pays by the same entry.
TEST_F(StandinVarietyTest, DailyRewardsShowAndPayByTheirDay) {
    ASSERT_TRUE(loginWithTables());
    std::vector<int32_t> days;
    for (const auto& [id, vo] : ConfigDailyRewardModel::getInstance().confs) days.push_back(vo.keep_day);
    EXPECT_EQ(days, (std::vector<int32_t>{2, 3, 1, 5, 7, 4, 6}));

    ASSERT_TRUE(open<DailyCheckInView>(WinEnum::DailyCheckInView));
    const std::vector<std::string> amounts = {"5000", "10", "20000", "20", "50000", "30", "100000"};
    for (int day = 1; day <= 7; ++day)
        EXPECT_EQ(text(WinEnum::DailyCheckInView, "bg/point" + std::to_string(day) + "/Image/value"),
                  amounts[size_t(day - 1)])
            << "day " << day;
    ModuleManager::CLoseModule(WinEnum::DailyCheckInView);
    advance(0.5);

    // Days 3 and 7 have their keep_day as a text of digits.
    struct Case {
        int mark;  // signed yesterday
        int64_t gold;
        int64_t spins;
    };
    const Case cases[] = {{2, 20000, 0}, {6, 100000, 50}, {0, 5000, 0}};
    const UserVo& user = UserModel::getInstance().data;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mark);
        const std::string yesterday = standin::GameState::previousDayKey(serverNow);
        setPlayer(user.user_id, [&](standin::Player& p) {
            p.user["daily_mark"] = c.mark;
            p.user["daily_time_key"] = c.mark ? yesterday : "";
        });
        const int64_t gold = user.gold;
        const int64_t spins = UserSlotModel::getInstance().data.user_spins;
        ASSERT_TRUE(exchange([](auto cb) { UserModel::getInstance().API_DAILY(engine::Owner::none(), cb); }));
        EXPECT_EQ(user.gold - gold, c.gold);
        EXPECT_EQ(UserSlotModel::getInstance().data.user_spins - spins, c.spins);
        EXPECT_EQ(user.daily_mark, c.mark + 1);
    }
}

// Places go by gold, rows come in the ranking table's order (by player), each row with an
// id of its own: the list keeps the order of arrival under each row's place.
TEST_F(StandinVarietyTest, TheRankingListsRowsAsTheyArriveUnderTheirPlaces) {
    const int64_t gold[] = {5000, 90000, 40000};
    for (int i = 1; i <= 3; ++i) ASSERT_TRUE(login("uid-" + std::to_string(i), "dev"));
    for (int64_t id = 1; id <= 3; ++id)
        setPlayer(id, [&](standin::Player& p) { p.user["gold"] = gold[id - 1]; });

    auto view = open<RankView>(WinEnum::Game_Rank_View);
    ASSERT_TRUE(view);
    ASSERT_TRUE(finish());
    std::vector<int64_t> places;
    for (const auto& [index, vo] : RankModel::getInstance().ranks) places.push_back(index);
    EXPECT_EQ(places, (std::vector<int64_t>{3, 1, 2}));
    const auto& ranks = RankModel::getInstance().ranks;
    ASSERT_TRUE(ranks.find(1));
    EXPECT_EQ(ranks.find(1)->user_name, "玩家2");
    EXPECT_EQ(ranks.find(1)->reward_item, "gold:500000;spins:200");
    ASSERT_TRUE(ranks.find(2));
    EXPECT_EQ(ranks.find(2)->user_name, "玩家3");
    EXPECT_EQ(ranks.find(2)->reward_item, "gold:300000;spins:100") << "the table's rank_index 2 is a text";

    std::vector<std::string> names, scores;
    for (engine::GameObject* row : view->rows()) {
        names.push_back(row->find("name")->getComponent<engine::ui::Text>()->text());
        scores.push_back(row->find("score_val")->getComponent<engine::ui::Text>()->text());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"玩家1", "玩家2", "玩家3"}));
    EXPECT_EQ(scores, (std::vector<std::string>{"5000", "90000", "40000"}));
}
