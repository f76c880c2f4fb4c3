/*
 * Checks the slot game's state: merging of spin rows, spins regenerated over time, the next spin
 * level, and the readers that turn stored JSON text into symbols and seats. Regeneration combines
 * the player's data with CONFIG_GAME rows and the server time and cap of a game system row; the
 * spin level combines it with CONFIG_SLOT_TIMER rows. The models are singletons, so SetUp empties
 * the slot models and both config tables before each test. Many cases also check the log, which
 * has to be cleared before the call under test for a message to be attributed to it.
 */
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "ServerClock.h"
#include "models/GameSysModel.h"
#include "models/SlotResultModel.h"
#include "models/UserSlotModel.h"
#include "models/config/ConfigGameModel.h"
#include "models/config/ConfigSlotTimerModel.h"
#include "tests/models/ModelRows.h"

class UserSlotModelTest : public EngineFixture {
  protected:
    // GoogleTest calls only the most derived SetUp, so the base version has to be called by hand.
    // GameSysModel is not reset here; the test that depends on it sends a fresh row for each case.
    void SetUp() override {
        EngineFixture::SetUp();
        slot().clear();
        SlotResultModel::getInstance().clear();
        ConfigGameModel::getInstance().confs.clear();
        ConfigSlotTimerModel::getInstance().confs.clear();
    }
    static UserSlotModel& slot() { return UserSlotModel::getInstance(); }
};

TEST_F(UserSlotModelTest, RowsMergeIntoTheSpinState) {
    sendRow("DATA_USER_SLOT_INFO", R"({"user_spins": 40, "slot_status": "attack", "last_reward_gold": 900,
                                       "convert_time": 1700000000})");
    // The count arrives as text and is still stored as the number 39. The empty status overwrites
    // "attack" and is kept as a present, empty text, unlike the absent status that clear() leaves.
    sendRow("DATA_USER_SLOT_INFO", R"({"user_spins": "39", "slot_status": ""})");
    EXPECT_EQ(slot().data.user_spins, 39);
    EXPECT_EQ(slot().data.slot_status, "");
    EXPECT_EQ(slot().data.last_reward_gold, 900);
    EXPECT_EQ(slot().data.convert_time, 1700000000);

    // In this model last_result is a number, so the text "12" becomes 12; in UserSlotVo the field
    // of the same name holds text.
    sendRow("DATA_SLOT_RESULT", R"({"user_id": 8, "last_reward_gold": 5, "last_result": "12"})");
    sendRow("DATA_SLOT_RESULT", R"({"last_reward_gold": 6})");
    EXPECT_EQ(SlotResultModel::getInstance().data.user_id, 8);
    EXPECT_EQ(SlotResultModel::getInstance().data.last_reward_gold, 6);
    EXPECT_EQ(SlotResultModel::getInstance().data.last_result, 12);

    slot().clear();
    SlotResultModel::getInstance().clear();
    EXPECT_EQ(slot().data.user_spins, 0);
    EXPECT_EQ(slot().data.slot_status, std::nullopt);
    EXPECT_EQ(SlotResultModel::getInstance().data.user_id, 0);
}

// 2147483648 is one more than the largest int32_t. It is logged and read as 0 instead of wrapping
// round to a negative time.
TEST_F(UserSlotModelTest, ConvertTimeStaysA32BitValue) {
    sendRow("DATA_USER_SLOT_INFO", R"({"convert_time": 2147483648})");
    EXPECT_EQ(slot().data.convert_time, 0);
    EXPECT_TRUE(log.containsError("解析出错convert_time=======2147483648"));
}

// The result is the smaller of the regenerated spins and the room left under the cap. 5399 s are
// 89 whole minutes, which hold 2 steps of 30, and 2 times 10 gives 20 spins. With 95 held and a
// cap of 100 only 5 fit; with 130 held the room is -30, and that is returned as it is.
TEST_F(UserSlotModelTest, RegeneratedSpinsCountWholeStepsUpToTheCap) {
    const int64_t start = 1700000000;
    // The device time matches no case's server time. A count based on it would see 205 minutes, 6
    // steps and 60 spins where 5399 elapsed seconds must give 20.
    servertest::ManualDeviceClock device(start + 12345);
    struct Case {
        // With 0 the answer is 0 whatever time has passed, and the missing config rows are not
        // logged, as they are when there is a real conversion time.
        int32_t convertTime;
        int64_t elapsed;  // server time minus start
        int64_t spins;
        int64_t cap;
        const char* rows;  // CONFIG_GAME rows, "" for none
        int64_t expected;
        bool logged;
    };
    // Id 4 holds the minutes of one step and Id 5 the spins each step adds. Read the other way
    // round, 89 minutes would give 8 steps of 30, 240 spins instead of 20.
    const char* standard = R"([{"Id": 4, "value": 30}, {"Id": 5, "value": 10}])";
    const std::vector<Case> cases = {
        {0, 99999, 0, 100, "", 0, false},                      // nothing regenerates: no row needed
        {int32_t(start), -1, 0, 100, "", 0, false},            // conversion time 1 s ahead
        {int32_t(start), 5399, 0, 100, standard, 20, false},   // 89 whole minutes: 2 steps of 10
        {int32_t(start), 1799, 0, 100, standard, 0, false},    // not yet one step
        {int32_t(start), 1800, 0, 100, standard, 10, false},   // exactly one step
        {int32_t(start), 5399, 95, 100, standard, 5, false},   // the cap limits
        {int32_t(start), 5399, 80, 100, standard, 20, false},  // ends exactly at the cap
        {int32_t(start), 5399, 100, 100, standard, 0, false},
        {int32_t(start), 5399, 130, 100, standard, -30, false},  // above the cap: negative
        {int32_t(start), 600000, 0, 50, standard, 50, false},
        {int32_t(start), 600000, 0, 0, standard, 100, false},  // an unset cap counts as 100
        {int32_t(start), 600000, 0, -5, standard, 100, false},
        {int32_t(start), 5399, 0, 100, R"([{"Id": 4, "value": 0}, {"Id": 5, "value": 10}])", 0, true},
        {int32_t(start), 5399, 0, 100, R"([{"Id": 4, "value": -30}, {"Id": 5, "value": 10}])", 0, true},
        {int32_t(start), 5399, 0, 100, R"([{"Id": 5, "value": 10}])", 0, true},
        {int32_t(start), 5399, 0, 100, R"([{"Id": 4, "value": 30}])", 0, true},
        {int32_t(start), 5399, 0, 100, "", 0, true},
        // Held spins at the ends of the int64 range: the sum with the regenerated spins
        // runs past it, and the result is still the rule's.
        {int32_t(start), 5399, std::numeric_limits<int64_t>::max(), 100, standard,
         100 - std::numeric_limits<int64_t>::max(), false},
        {int32_t(start), 5399, std::numeric_limits<int64_t>::min(), 100,
         R"([{"Id": 4, "value": 30}, {"Id": 5, "value": -10}])", -20, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("elapsed ") + std::to_string(c.elapsed) + ", spins " +
                     std::to_string(c.spins) + ", rows " + c.rows);
        // Rows from the previous case would otherwise stay in the table, and the cases that leave
        // out Id 4 or Id 5 would find them there.
        ConfigGameModel::getInstance().confs.clear();
        // An empty text is not valid JSON, so a case without rows must skip the parser.
        if (*c.rows)
            for (const auto& row : engine::Json::parse(c.rows))
                ModelEventManager::DispatchEvent("CONFIG_GAME", row);
        slot().data.convert_time = c.convertTime;
        slot().data.user_spins = c.spins;
        // The server clock reads a row's server_time + 1 right after it.
        sendRow("DATA_GAME_SYSTEM_INFO", R"({"server_time": )" + std::to_string(start + c.elapsed - 1) +
                                             R"(, "full_spin": )" + std::to_string(c.cap) + "}");
        // An ASSERT, because the expected spins mean nothing if the server clock is off by even a
        // second: 1799 and 1800 elapsed seconds differ by a whole step.
        ASSERT_EQ(GameSysModel::getInstance().getGameServerTime(), start + c.elapsed);
        log.clear();
        EXPECT_EQ(slot().hasConvertSpins(), c.expected);
        EXPECT_EQ(log.containsError("hasConvertSpins"), c.logged);
    }
}

// In these tables the answer is the first entry whose timer is above the given level and whose
// threshold the spins reach. If there is none, it goes back to level 1: with 100 spins level 1
// leads to 2, but level 2 leads to 1, since level 3 needs 200.
TEST_F(UserSlotModelTest, TheNextSpinLevelFollowsTheTableOrder) {
    // Clearing first makes each call replace the whole table, and sending the rows one by one
    // makes the list order the order of the walk.
    auto timers = [](std::initializer_list<const char*> rows) {
        ConfigSlotTimerModel::getInstance().confs.clear();
        for (const char* row : rows) sendRow("CONFIG_SLOT_TIMER", row);
    };
    const auto levels = {R"({"Id": 1, "timer": 1, "condition": "spins:0"})",
                         R"({"Id": 2, "timer": 2, "condition": "spins:50"})",
                         R"({"Id": 3, "timer": 3, "condition": "spins:200"})"};
    struct Case {
        int64_t spins;
        int32_t level;
        int32_t next;
    };
    timers(levels);
    for (const Case& c : std::vector<Case>{{100, 1, 2},
                                           {100, 2, 1},
                                           {100, 3, 1},
                                           {300, 1, 2},
                                           {300, 2, 3},
                                           {300, 3, 1},
                                           {10, 1, 1},
                                           {0, 5, 1}}) {
        slot().data.user_spins = c.spins;
        EXPECT_EQ(slot().getUpSpin(c.level), c.next) << c.spins << " spins at level " << c.level;
    }

    // The table is walked in the order of arrival, not by level.
    timers({R"({"Id": 7, "timer": 5, "condition": "x:10"})", R"({"Id": 2, "timer": 2, "condition": "x:0"})"});
    // 20 spins meet both thresholds, 10 and 0, so only the order decides: timer 5 arrived first
    // and wins over the nearer timer 2.
    slot().data.user_spins = 20;
    EXPECT_EQ(slot().getUpSpin(1), 5);

    // Only the number after the first colon counts, up to the next colon.
    timers({R"({"Id": 1, "timer": 4, "condition": "x:30:99"})"});
    slot().data.user_spins = 30;
    EXPECT_EQ(slot().getUpSpin(1), 4);
    // One spin short of the 30 needed, no entry qualifies and the answer is 1.
    slot().data.user_spins = 29;
    EXPECT_EQ(slot().getUpSpin(1), 1);

    // An unreadable condition is logged and its entry passed over.
    for (const char* bad :
         {R"({"Id": 1, "timer": 9, "condition": "x50"})", R"({"Id": 1, "timer": 9, "condition": "x:"})",
          R"({"Id": 1, "timer": 9, "condition": "x:many"})", R"({"Id": 1, "timer": 9})"}) {
        // The bad entry comes first, and its timer 9 lies above level 1. If its condition were
        // taken as met, the answer would be 9 instead of 3.
        timers({bad, R"({"Id": 2, "timer": 3, "condition": "x:0"})"});
        log.clear();
        slot().data.user_spins = 1000;
        EXPECT_EQ(slot().getUpSpin(1), 3) << bad;
        EXPECT_TRUE(log.containsError("getUpSpin")) << bad;
    }
}

// Integers and texts of digits are kept; other elements are dropped with a log message and leave
// no gap, so 6 moves up to second place in the mixed case. Absent or empty text gives an empty
// list silently, while an object or broken JSON gives one with a message.
TEST_F(UserSlotModelTest, LastResultReadsTheSymbolsOfItsText) {
    struct Case {
        std::optional<std::string> text;
        std::vector<int32_t> symbols;
        bool logged;
    };
    const std::vector<Case> cases = {
        {std::nullopt, {}, false},
        {"", {}, false},
        {"[]", {}, false},
        {"[1,2,3,4,5,6,1,2,3]", {1, 2, 3, 4, 5, 6, 1, 2, 3}, false},
        {R"(["1","2","3"])", {1, 2, 3}, false},
        {R"([1,"x",3.5,null,true,[2],6])", {1, 6}, true},
        {R"({"a":1})", {}, true},
        {"[1,2", {}, true},
    };
    for (const Case& c : cases) {
        UserSlotVo vo;
        vo.last_result = c.text;
        log.clear();
        EXPECT_EQ(vo.LastResult(), c.symbols) << c.text.value_or("(absent)");
        EXPECT_EQ(log.containsError("last_result"), c.logged) << c.text.value_or("(absent)");
    }

    // An array sent in place of the text is held as its JSON text and reads the same.
    sendRow("DATA_USER_SLOT_INFO", R"({"last_result": [4, 5, 6]})");
    EXPECT_EQ(slot().data.LastResult(), (std::vector<int32_t>{4, 5, 6}));
    sendRow("DATA_USER_SLOT_INFO", R"({"last_result": "[1, \"2\", 3]"})");
    EXPECT_EQ(slot().data.LastResult(), (std::vector<int32_t>{1, 2, 3}));
}

// A seat maps to its number, and false, in any letter case when sent as text, becomes 0. Such a
// seat stays in the map, so a value of 0 differs from a missing seat. True, null, fractions,
// objects and other words are dropped and logged; for a repeated seat the last value wins.
TEST_F(UserSlotModelTest, EnemyStoleSeatsNamesTheSeatsAlreadyStolen) {
    using Seats = std::map<std::string, int32_t>;
    struct Case {
        std::optional<std::string> text;
        Seats seats;
        bool logged;
    };
    const std::vector<Case> cases = {
        {std::nullopt, {}, false},
        {"", {}, false},
        {"{}", {}, false},
        {R"({"2": false, "3": 5})", {{"2", 0}, {"3", 5}}, false},
        {R"({"2": "false", "3": "5"})", {{"2", 0}, {"3", 5}}, false},
        {R"({"1": "FALSE", "4": "False"})", {{"1", 0}, {"4", 0}}, false},
        {R"({"1": true, "2": null, "3": 1.5, "4": {"x": 1}, "5": "no", "6": 2})", {{"6", 2}}, true},
        {R"({"1": 3, "1": 7})", {{"1", 7}}, false},
        {"[1,2]", {}, true},
        {"not json", {}, true},
    };
    for (const Case& c : cases) {
        UserSlotVo vo;
        vo.enemy_stole_seats = c.text;
        log.clear();
        EXPECT_EQ(vo.EnemyStoleSeats(), c.seats) << c.text.value_or("(absent)");
        EXPECT_EQ(log.containsError("enemy_stole_seats"), c.logged) << c.text.value_or("(absent)");
    }

    sendRow("DATA_USER_SLOT_INFO", R"({"enemy_stole_seats": {"2": false}})");
    EXPECT_EQ(slot().data.EnemyStoleSeats(), (Seats{{"2", 0}})) << "an object sent in place of the text";
}

// The status is compared exactly, so "Attack" is not pending, and an absent status counts like an
// empty one.
TEST_F(UserSlotModelTest, AnAttackOrARaidIsPending) {
    const std::vector<std::pair<std::optional<std::string>, bool>> cases = {
        {"attack", true},      {"stole", true},   {"", false},
        {std::nullopt, false}, {"Attack", false}, {"protect", false},
    };
    for (const auto& [status, pending] : cases) {
        slot().data.slot_status = status;
        EXPECT_EQ(slot().isShowEnemyView(), pending) << status.value_or("(absent)");
    }
    // Fixes the texts themselves: rows carry the status as a word, so a changed constant would no
    // longer match them.
    EXPECT_EQ(UserSlotModel::SLOT_STATUS_ATTACK, "attack");
    EXPECT_EQ(UserSlotModel::SLOT_STATUS_STOLE, "stole");
}
