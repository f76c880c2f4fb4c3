#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "StandinFixture.h"
#include "core/GameConfig.h"
#include "models/GameSysVo.h"
#include "models/RankModel.h"
#include "models/SlotResultModel.h"
#include "models/UserBuildingsModel.h"
#include "models/UserEnemyResultModel.h"
#include "models/UserModel.h"
#include "models/UserSessionVo.h"
#include "models/UserSlotModel.h"
#include "models/UserWheelModel.h"
#include "models/config/ConfigActivityRankVo.h"
#include "models/config/ConfigActivityTimeVo.h"
#include "models/config/ConfigAdVo.h"
#include "models/config/ConfigDailyRewardVo.h"
#include "models/config/ConfigGameVo.h"
#include "models/config/ConfigMapVo.h"
#include "models/config/ConfigSlotTimerVo.h"
#include "models/config/ConfigTaskVo.h"
#include "models/config/ConfigWheelRewardVo.h"
#include "standin/BuildingActions.h"

namespace {

// The client's spin, city, raid, ranking and wheel code against the stand-in.
class SlotActions : public StandinFixture {
  protected:
    SlotActions() { options.seed = 20240304; }
    void SetUp() override {
        StandinFixture::SetUp();
        UserSlotModel::getInstance().clear();
        SlotResultModel::getInstance().clear();
        UserBuildingsModel::getInstance().data = UserBuildingsVo();
        UserEnemyResultModel::getInstance().data = UserEnemyResultVo();
        UserWheelModel::getInstance().data = UserWheelVo();
        RankModel::getInstance().ranks.clear();
        ASSERT_TRUE(
            exchange([](auto cb) { UserModel::getInstance().API_ADData(engine::Owner::none(), cb); }));
    }

    static UserSlotVo& slot() { return UserSlotModel::getInstance().data; }
    static UserVo& user() { return UserModel::getInstance().data; }
    // Changes the stand-in's player `id` while no action runs.
    void editPlayer(const std::function<void(standin::Player&)>& edit, int64_t id = 1) {
        standin->withState([&](standin::GameState& state) {
            standin::Player* p = state.findPlayer(id);
            ASSERT_TRUE(p) << "no player " << id;
            edit(*p);
        });
    }

    bool spin(int32_t level) {
        return exchange(
            [level](auto cb) { UserSlotModel::getInstance().API_result(level, engine::Owner::none(), cb); });
    }
    bool enemy(const std::string& type, int32_t seat) {
        return exchange([&](auto cb) {
            UserEnemyResultModel::getInstance().API_enemy(type, seat, engine::Owner::none(), cb);
        });
    }
    bool upgrade(const std::string& letter) {
        return exchange([&](auto cb) {
            UserBuildingsModel::getInstance().API_upBuilding(letter, engine::Owner::none(), cb);
        });
    }
    // Both clocks move on together.
    void pass(int64_t seconds) {
        serverNow += seconds;
        device.now += seconds;
    }
};

}  // namespace

TEST_F(SlotActions, ASpinSpendsSpinsByLevelAndUpdatesGoldAndTheResult) {
    ASSERT_TRUE(login());
    ASSERT_EQ(slot().user_spins, 50);
    const int64_t gold = user().gold;

    ASSERT_TRUE(spin(1));
    EXPECT_EQ(slot().user_spins, 49);
    const std::vector<int32_t> symbols = slot().LastResult();
    ASSERT_EQ(symbols.size(), 9u);
    int64_t digits = 0;
    for (int32_t s : symbols) {
        EXPECT_GE(s, 1);
        EXPECT_LE(s, 6);
        digits = digits * 10 + s;
    }
    EXPECT_EQ(SlotResultModel::getInstance().data.last_result, digits);
    EXPECT_EQ(SlotResultModel::getInstance().data.last_reward_gold, slot().last_reward_gold);
    EXPECT_EQ(user().gold, gold + slot().last_reward_gold);
    EXPECT_EQ(slot().last_spin_level, 1);
    EXPECT_EQ(slot().convert_time, serverNow) << "regeneration starts below the cap";
    EXPECT_EQ(confirmAlert(), "");

    // The level travels with the request: level 2 needs 50 spins held, level 4 is no level.
    EXPECT_FALSE(spin(2));
    EXPECT_EQ(confirmAlert(), "体力不足，不能使用这个等级");
    EXPECT_EQ(UserSlotModel::getInstance().getUpSpin(1), 1)
        << "the client offers no level the server refuses";
    EXPECT_FALSE(spin(4));
    EXPECT_EQ(confirmAlert(), "没有这个体力等级");
    EXPECT_EQ(slot().user_spins, 49);

    editPlayer([](standin::Player& p) {
        p.slot["user_spins"] = 60;
        p.slot["slot_status"] = "";
    });
    ASSERT_TRUE(spin(2));
    EXPECT_EQ(slot().user_spins, 58);
    EXPECT_EQ(slot().last_spin_level, 2);

    // Level 3's entry holds its timer as a text of digits.
    editPlayer([](standin::Player& p) {
        p.slot["user_spins"] = 300;
        p.slot["slot_status"] = "";
    });
    ASSERT_TRUE(spin(3));
    EXPECT_EQ(slot().user_spins, 297);
    EXPECT_EQ(slot().last_spin_level, 3);
}

TEST_F(SlotActions, RegeneratedSpinsAreCountedAlikeAndCreditedByTheServer) {
    ASSERT_TRUE(login());
    ASSERT_TRUE(spin(1));  // 49 spins: regeneration starts now
    UserSlotModel& model = UserSlotModel::getInstance();
    // The client's server clock runs one second ahead of the stand-in's after login; the
    // times below stay clear of a step's end on both sides.
    pass(1900);
    EXPECT_EQ(model.hasConvertSpins(), 6) << "one 20-minute step of 6 spins";
    pass(3600);
    EXPECT_EQ(model.hasConvertSpins(), 24);

    ASSERT_TRUE(exchange([&](auto cb) { model.API_reconvertSpin(engine::Owner::none(), cb); }));
    EXPECT_EQ(slot().user_spins, 73);
    EXPECT_EQ(model.hasConvertSpins(), 0) << "the part of a step already begun is kept";
    pass(1800);
    EXPECT_EQ(model.hasConvertSpins(), 12);

    // Up to the cap (120), then regeneration stops.
    pass(5 * 1800);
    EXPECT_EQ(model.hasConvertSpins(), 47);
    ASSERT_TRUE(exchange([&](auto cb) { model.API_reconvertSpin(engine::Owner::none(), cb); }));
    EXPECT_EQ(slot().user_spins, 120);
    EXPECT_EQ(slot().convert_time, 0);
    EXPECT_EQ(model.hasConvertSpins(), 0);
}

TEST_F(SlotActions, AnUpgradeSpendsTheCityPriceAndAFinishedCityLeadsToTheNext) {
    ASSERT_TRUE(login());
    UserBuildingsModel& city = UserBuildingsModel::getInstance();
    EXPECT_FALSE(UserModel::getInstance().isEnoughGold(double(city.getNextBuildingPirce("a", 0))));
    EXPECT_FALSE(upgrade("a"));
    EXPECT_EQ(confirmAlert(), "金币不足");

    editPlayer([](standin::Player& p) { p.user["gold"] = 1000000; });
    ASSERT_TRUE(upgrade("a"));
    EXPECT_EQ(city.data.building_seat_level_a, 1);
    EXPECT_EQ(user().gold, 1000000 - 20000);
    EXPECT_EQ(city.getNextBuildingPirce("a", 1), 20000);

    // A letter outside a to e changes nothing but is answered.
    ASSERT_TRUE(upgrade("f"));
    EXPECT_EQ(user().gold, 1000000 - 20000);

    // The last step of the last building finishes city 1.
    editPlayer([](standin::Player& p) {
        for (const char* letter : {"b", "c", "d", "e"})
            p.buildings[std::string("building_seat_level_") + letter] = standin::kTopBuildingLevel;
        p.buildings["building_seat_level_a"] = standin::kTopBuildingLevel - 1;
    });
    ASSERT_TRUE(upgrade("a"));
    EXPECT_EQ(city.data.city_id, 2);
    EXPECT_EQ(city.data.building_seat_level_a, 0);
    EXPECT_EQ(city.data.building_seat_level_e, 0);
    EXPECT_EQ(city.data.next_spend_a, 120000);
    EXPECT_EQ(city.getNextBuildingPirce("a", 0), 120000);
    EXPECT_EQ(user().gold, 1000000 - 20000 - 20000);

    editPlayer([](standin::Player& p) { p.buildings["building_seat_level_c"] = standin::kTopBuildingLevel; });
    EXPECT_FALSE(upgrade("c"));
    EXPECT_EQ(confirmAlert(), "该建筑已满级");
}

TEST_F(SlotActions, SpinsSometimesLeaveAnAttackOrARaidThatTheEnemyRequestEnds) {
    ASSERT_TRUE(login());
    editPlayer([](standin::Player& p) { p.slot["user_spins"] = 5000; });
    std::set<std::string> ended;
    for (int i = 0; i < 1000 && ended.size() < 2; ++i) {
        ASSERT_TRUE(spin(1)) << confirmAlert();
        if (!UserSlotModel::getInstance().isShowEnemyView()) continue;
        const std::string status = *slot().slot_status;
        const int64_t gold = user().gold;

        // Nothing else goes while it is pending.
        EXPECT_FALSE(spin(1));
        EXPECT_EQ(confirmAlert(), "请先完成进攻或偷取");
        EXPECT_FALSE(enemy(status == "attack" ? "stole" : "attack", 1));
        EXPECT_NE(confirmAlert(), "");

        if (status == "attack") {
            ASSERT_TRUE(enemy("attack", 0));
            EXPECT_EQ(UserEnemyResultModel::getInstance().data.attack_succ, 1);
            EXPECT_EQ(UserEnemyResultModel::getInstance().data.attack_reward_gold, 20000);
            EXPECT_EQ(user().gold, gold + 20000);
        } else {
            const auto before = slot().EnemyStoleSeats();
            EXPECT_LT(before.size(), 4u) << "a raid always leaves a seat to take";
            int32_t seat = 1;
            while (before.count(std::to_string(seat))) ++seat;
            if (!before.empty()) {
                EXPECT_FALSE(enemy("stole", std::stoi(before.begin()->first)));
                EXPECT_EQ(confirmAlert(), "这个位置已经被偷过了");
            }
            ASSERT_TRUE(enemy("stole", seat));
            const auto after = slot().EnemyStoleSeats();
            EXPECT_EQ(after.size(), before.size() + 1);
            EXPECT_EQ(after.count(std::to_string(seat)), 1u);
            EXPECT_EQ(UserEnemyResultModel::getInstance().data.stole_succ, 1);
            EXPECT_EQ(UserEnemyResultModel::getInstance().data.attack_succ, 0);
            EXPECT_EQ(user().gold, gold + 10000);
        }
        EXPECT_EQ(slot().slot_status, "") << "the enemy request ends the pending " << status;
        EXPECT_FALSE(UserSlotModel::getInstance().isShowEnemyView());
        ended.insert(status);
    }
    EXPECT_EQ(ended, (std::set<std::string>{"attack", "stole"}));
}

TEST_F(SlotActions, TheRankingPlacesPlayersByGoldInTheOrderOfTheirIds) {
    ASSERT_TRUE(login("uid-1", "dev-1"));
    ASSERT_TRUE(login("uid-2", "dev-2"));
    ASSERT_TRUE(login("uid-3", "dev-3"));
    editPlayer([](standin::Player& p) { p.user["gold"] = 500; }, 1);
    editPlayer([](standin::Player& p) { p.user["gold"] = 90000; }, 2);
    editPlayer([](standin::Player& p) { p.user["gold"] = 7000; }, 3);
    RankModel& rank = RankModel::getInstance();
    ASSERT_TRUE(exchange([&](auto cb) { rank.API_rank(engine::Owner::none(), cb); }));
    std::vector<std::pair<int64_t, int64_t>> order;  // rank index, score
    for (const auto& [index, row] : rank.ranks) order.emplace_back(index, row.score);
    EXPECT_EQ(order, (std::vector<std::pair<int64_t, int64_t>>{{3, 500}, {1, 90000}, {2, 7000}}));
    EXPECT_EQ(rank.ranks.at(1).id, 102) << "a row's id is its own, not its place";
    EXPECT_EQ(rank.ranks.at(1).user_id, 2);
    EXPECT_EQ(rank.ranks.at(1).user_name, "玩家2");
    EXPECT_EQ(rank.ranks.at(1).reward_item, "gold:500000;spins:200");
    EXPECT_EQ(rank.ranks.at(3).reward_item, "gold:100000;spins:50");
    EXPECT_EQ(rank.ranks.at(2).time_key, 20240304);
}

TEST_F(SlotActions, TheWheelPaysOnePrizeAndWaits) {
    ASSERT_TRUE(login());
    const int64_t gold = user().gold;
    const int64_t spins = slot().user_spins;
    ASSERT_TRUE(
        exchange([](auto cb) { UserWheelModel::getInstance().API_wheel(engine::Owner::none(), cb); }));
    EXPECT_EQ(UserWheelModel::getInstance().data.id, 1);
    EXPECT_EQ(user().wheel_next_time, serverNow + 600);
    const std::set<int64_t> prizes = {5000, 20000, 100000};
    const bool paidGold = prizes.count(user().gold - gold) == 1 && slot().user_spins == spins;
    const bool paidSpins = user().gold == gold && slot().user_spins == spins + 10;
    EXPECT_TRUE(paidGold || paidSpins)
        << "gold " << gold << " -> " << user().gold << ", spins " << spins << " -> " << slot().user_spins;
}

TEST_F(SlotActions, EveryRowCarriesOnlyFieldsOfItsValueObjectAndEachConverts) {
    GameConfig::isDebug = true;  // the reply handling logs each answer
    log.clear();
    ASSERT_TRUE(exchange([](auto cb) { UserModel::getInstance().API_ADData(engine::Owner::none(), cb); }));
    ASSERT_TRUE(login());
    editPlayer([](standin::Player& p) {
        p.user["gold"] = 10000000;
        p.slot["user_spins"] = 5000;
    });
    std::set<std::string> pending;
    for (int i = 0; i < 1000 && pending.size() < 2; ++i) {
        ASSERT_TRUE(spin(1));
        if (!UserSlotModel::getInstance().isShowEnemyView()) continue;
        pending.insert(*slot().slot_status);
        if (slot().slot_status == "attack") {
            ASSERT_TRUE(enemy("attack", 0));
        } else {
            int32_t seat = 1;
            while (slot().EnemyStoleSeats().count(std::to_string(seat))) ++seat;
            ASSERT_TRUE(enemy("stole", seat));
        }
    }
    ASSERT_TRUE(upgrade("b"));
    ASSERT_TRUE(
        exchange([](auto cb) { UserSlotModel::getInstance().API_reconvertSpin(engine::Owner::none(), cb); }));
    ASSERT_TRUE(exchange([](auto cb) { RankModel::getInstance().API_rank(engine::Owner::none(), cb); }));
    ASSERT_TRUE(
        exchange([](auto cb) { UserWheelModel::getInstance().API_wheel(engine::Owner::none(), cb); }));

    // The property tables are static: their addresses outlive the objects asked.
    const std::map<std::string, const BaseVo::Table*> tables = {
        {"DATA_USER", &UserVo().properties()},
        {"DATA_USER_SESSION", &UserSessionVo().properties()},
        {"DATA_GAME_SYSTEM_INFO", &GameSysVo().properties()},
        {"DATA_USER_SLOT_INFO", &UserSlotVo().properties()},
        {"DATA_SLOT_RESULT", &SlotResultVo().properties()},
        {"DATA_USER_BUILDING_INFO", &UserBuildingsVo().properties()},
        {"DATA_ENEMY_ACTION_RESULT", &UserEnemyResultVo().properties()},
        {"DATA_RANK", &RankVo().properties()},
        {"DATA_WHEEL", &UserWheelVo().properties()},
        {"CONFIG_AD_CONFIG_SPLASH", &ConfigAdVo().properties()},
        {"CONFIG_AD_CONFIG_HALF_NEW_NATIVE", &ConfigAdVo().properties()},
        {"CONFIG_AD_CONFIG_BOTTOM_NATIVE", &ConfigAdVo().properties()},
        {"CONFIG_AD_CONFIG_NORMAL_VIDEO", &ConfigAdVo().properties()},
        {"CONFIG_AD_CONFIG_REWARD_VIEDO", &ConfigAdVo().properties()},
        {"CONFIG_MAP", &ConfigMapVo().properties()},
        {"CONFIG_ACTIVITY_RANK", &ConfigActivityRankVo().properties()},
        {"CONFIG_ACTIVITY_TIME", &ConfigActivityTimeVo().properties()},
        {"CONFIG_DAILY_REWARD", &ConfigDailyRewardVo().properties()},
        {"CONFIG_GAME", &ConfigGameVo().properties()},
        {"CONFIG_SLOT_TIMER", &ConfigSlotTimerVo().properties()},
        {"CONFIG_TASK", &ConfigTaskVo().properties()},
        {"CONFIG_WHEEL_REWARD", &ConfigWheelRewardVo().properties()},
    };
    std::set<std::string> keysSeen;
    for (const auto& line : log.lines()) {
        const std::string prefix = "http result=>";
        if (line.text.rfind(prefix, 0) != 0) continue;
        const engine::Json rows = engine::Json::parse(line.text.substr(prefix.size()));
        for (const auto& row : rows) {
            const std::string key = row.at("action_key");
            keysSeen.insert(key);
            auto table = tables.find(key);
            ASSERT_NE(table, tables.end()) << "a row that no model reads: " << key;
            for (const auto& [field, value] : row.at("action_data").items()) {
                const auto* property = table->second->find(field);
                EXPECT_TRUE(property && !property->readOnly()) << key << " carries " << field;
            }
            if (key == "DATA_USER_SLOT_INFO")
                for (const char* text : {"last_result", "enemy_stole_seats"})
                    if (row["action_data"].contains(text)) {
                        EXPECT_TRUE(row["action_data"][text].is_string()) << text;
                    }
        }
    }
    EXPECT_EQ(keysSeen.size(), tables.size()) << "every row kind was answered";
    EXPECT_FALSE(log.containsError("解析出错")) << "every value converts";
}
