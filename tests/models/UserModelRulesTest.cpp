/*
 * Pins the rules of the user account and the login record: sign-in days, the real-name form, gold
 * checks and the merging of rows. Both models are singletons whose data outlives a test, so the
 * fixture clears the account before and after each of its tests. The rule tests write user.data
 * directly and then question the model, under a set device clock where the date matters. The merge
 * tests send rows through ModelEventManager and read the data back.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "PinnedZone.h"
#include "ServerClock.h"
#include "engine/Json.h"
#include "framework/ModelEventManager.h"
#include "models/UserModel.h"
#include "models/UserSessionModel.h"

using engine::Json;
using servertest::ManualDeviceClock;
using servertest::utc;

namespace {

// A std::map iterates in key order, so counting along proves that the keys run from 1 without a
// gap: keys 1 and 3 would fail on the second. The number of days is left to the caller's
// comparison with a seven-element list.
std::vector<int32_t> states(const std::map<int32_t, int32_t>& days) {
    std::vector<int32_t> out;
    int32_t expectedDay = 1;
    for (const auto& [day, state] : days) {
        EXPECT_EQ(day, expectedDay++) << "days 1 to 7 in order";
        out.push_back(state);
    }
    return out;
}

class UserModelRules : public ::testing::Test {
  protected:
    void SetUp() override { UserModel::getInstance().clearUserData(); }
    void TearDown() override { UserModel::getInstance().clearUserData(); }

    UserModel& user = UserModel::getInstance();
    // The cases pair UTC times with calendar day keys. In another zone an hour such as 8 or 10
    // could fall on a neighbouring day and no longer match its key.
    PinnedZone zone{"UTC0"};
};

}  // namespace

// In the expected lists -1 marks a day already signed, 0 the day that can be claimed now and 1 a
// day still to come. Mark 3 with yesterday's key gives three -1, then 0 for day 4. With today's
// key day 4 stays 1, because today's claim is used up.
TEST_F(UserModelRules, DailySignInStates) {
    // Today is 2024-03-04 (T), yesterday 2024-03-03 (Y), unless a case sets another day.
    const int64_t monday = utc(2024, 3, 4, 10);
    const std::optional<std::string> absent;
    struct Case {
        int32_t mark;
        std::optional<std::string> key;
        bool due;
        std::vector<int32_t> days;
        // The mark left in user.data after getDailyInfos, which writes as well as reads: a broken
        // streak sets it to 0, so day 1 becomes claimable again.
        int32_t markAfter;
        int64_t today;
    };
    const Case cases[] = {
        {3, "20240303", true, {-1, -1, -1, 0, 1, 1, 1}, 3, monday},      // yesterday: day 4 claimable
        {3, "20240304", false, {-1, -1, -1, 1, 1, 1, 1}, 3, monday},     // signed today
        {3, "20240302", true, {0, 1, 1, 1, 1, 1, 1}, 0, monday},         // older: streak broken
        {7, "20240303", true, {-1, -1, -1, -1, -1, -1, -1}, 7, monday},  // due, yet nothing to claim
        {7, "20240304", false, {-1, -1, -1, -1, -1, -1, -1}, 7, monday},
        {3, absent, true, {0, 1, 1, 1, 1, 1, 1}, 0, monday},  // never signed
        {3, "", true, {0, 1, 1, 1, 1, 1, 1}, 0, monday},
        {3, "20240310", false, {-1, -1, 1, 1, 1, 1, 1}, 3, monday},  // later than today
        {0, "20240303", true, {0, 1, 1, 1, 1, 1, 1}, 0, monday},
        {1, "20240303", true, {-1, 0, 1, 1, 1, 1, 1}, 1, monday},
        {3, "2024-03-03", true, {0, 1, 1, 1, 1, 1, 1}, 0, monday},  // not a day key: counts as old
        {2, "20241231", true, {-1, -1, 0, 1, 1, 1, 1}, 2, utc(2025, 1, 1, 8)},     // across a year end
        {5, "20240229", true, {-1, -1, -1, -1, -1, 0, 1}, 5, utc(2024, 3, 1, 8)},  // across a month end
    };
    for (const Case& c : cases) {
        ManualDeviceClock device(c.today);
        user.clearUserData();
        user.data.daily_mark = c.mark;
        user.data.daily_time_key = c.key;
        const std::string label = "mark " + std::to_string(c.mark) + " key " + c.key.value_or("(absent)");
        EXPECT_EQ(user.isDailyTaskInToDay(), c.due) << label;
        // An empty key and a 0 mark leave the case's stored values in force; the next test passes
        // real ones, and those replace what is stored.
        EXPECT_EQ(states(user.getDailyInfos("", 0)), c.days) << label;
        EXPECT_EQ(user.data.daily_mark, c.markAfter) << label;
        EXPECT_EQ(user.data.daily_time_key, c.key.value_or("")) << label << ": an absent key is stored empty";
        EXPECT_EQ(user.isDailyTaskInToDay(), c.due) << label << ": unchanged by the day states";
    }
}

// The arguments take effect before the states are worked out: mark 5 with yesterday's key gives
// five signed days and day 6 claimable. The stored key 20240101 would have meant a broken streak
// with day 1 claimable.
TEST_F(UserModelRules, DailyInfosStoreAGivenKeyAndMark) {
    ManualDeviceClock device(utc(2024, 3, 4, 10));
    user.data.daily_mark = 1;
    user.data.daily_time_key = "20240101";
    EXPECT_EQ(states(user.getDailyInfos("20240303", 5)), (std::vector<int32_t>{-1, -1, -1, -1, -1, 0, 1}));
    EXPECT_EQ(user.data.daily_mark, 5);
    EXPECT_EQ(user.data.daily_time_key, "20240303");
}

// Both refused rows have today's key and a day not above the mark, 3 and 2 against mark 3.
// Yesterday's key allows day 3 under the same mark, and today's key allows day 4.
TEST_F(UserModelRules, AllowLight) {
    ManualDeviceClock device(utc(2024, 3, 4, 10));
    struct Case {
        int32_t mark;
        const char* key;
        int32_t day;
        bool expected;
    };
    const Case cases[] = {
        {3, "20240304", 3, false}, {3, "20240303", 3, true}, {3, "20240304", 4, true},
        {3, "20240304", 2, false}, {0, "20240304", 1, true}, {7, "20240303", 7, true},
    };
    for (const Case& c : cases) {
        user.data.daily_mark = c.mark;
        user.data.daily_time_key = c.key;
        EXPECT_EQ(user.isAllowLight(c.day), c.expected) << c.mark << " " << c.key << " day " << c.day;
    }
}

// One present but empty field is enough, even beside a filled or absent one, while two absent
// fields ask for nothing. Absent and empty must therefore stay distinct in user.data; a null in a
// row counts as empty.
TEST_F(UserModelRules, RealNameFormIsDueOnlyForAnEmptyTextThatArrived) {
    const std::optional<std::string> absent;
    struct Case {
        std::optional<std::string> name, number;
        bool due;
    };
    const Case cases[] = {
        {absent, "", true},
        {"", absent, true},
        {"", "", true},
        {absent, absent, false},
        {"张三", "110101199001011234", false},
        {"张三", "", true},
    };
    for (const Case& c : cases) {
        user.data.id_name = c.name;
        user.data.id_number = c.number;
        EXPECT_EQ(user.isIdCheck(), c.due)
            << c.name.value_or("(absent)") << " / " << (c.number ? "number" : "(absent)");
    }
}

// With 1000 gold a price of 1000 is refused and 999.5 accepted, so the price must not be rounded
// up before comparing. Equality fails at zero too: no gold does not cover a price of 0.
TEST_F(UserModelRules, EnoughGoldMeansStrictlyMoreThanThePrice) {
    user.data.gold = 1000;
    struct Case {
        double price;
        bool enough;
    };
    const Case cases[] = {{1000, false}, {999, true}, {999.5, true}, {1001, false}, {0, true}, {-1, true}};
    for (const Case& c : cases) EXPECT_EQ(user.isEnoughGold(c.price), c.enough) << c.price;
    user.data.gold = 0;
    EXPECT_FALSE(user.isEnoughGold(0));
}

// 1234 is shown in thousands, 1.234 cut to two decimals with the suffix "a"; 999 is below the
// first step and stays plain.
TEST_F(UserModelRules, ShortGoldText) {
    user.data.gold = 1234;
    EXPECT_EQ(user.userShortGold(), "1.23a");
    user.data.gold = 999;
    EXPECT_EQ(user.userShortGold(), "999");
}

TEST_F(UserModelRules, RowsMergeIntoTheAccountAndClearStartsAfresh) {
    ModelEventManager::DispatchEvent("DATA_USER", Json::parse(R"({"user_id": "42", "gold": 1500.7,
        "daily_mark": 2, "daily_time_key": "20240303", "reward_power": 1.5, "id_name": null})"));
    // Only the fields named in this row change: gold falls to 20, while the mark, key and power of
    // the first row stay. The text "42" there is read as the number 42.
    ModelEventManager::DispatchEvent("DATA_USER", Json::parse(R"({"gold": 20, "wheel_next_time": 99})"));
    EXPECT_EQ(user.data.user_id, 42);
    EXPECT_EQ(user.data.gold, 20);
    EXPECT_EQ(user.data.daily_mark, 2);
    EXPECT_EQ(user.data.daily_time_key, "20240303");
    EXPECT_FLOAT_EQ(user.data.reward_power, 1.5f);
    EXPECT_EQ(user.data.id_name, "") << "null arrives as the empty text";
    EXPECT_EQ(user.data.wheel_next_time, 99);
    user.clearUserData();
    EXPECT_EQ(user.data.user_id, 0);
    EXPECT_FALSE(user.data.daily_time_key.has_value());
}

// Runs without the fixture, so nothing clears the session record before or after. The last check
// holds as long as no earlier row in the same process has set open_date.
TEST(UserSessionModel, RowsMergeIntoTheLoginRecord) {
    UserSessionModel& session = UserSessionModel::getInstance();
    ModelEventManager::DispatchEvent("DATA_USER_SESSION",
                                     Json::parse(R"({"pass_key": "k1", "user_id": 7, "up_time": 5})"));
    ModelEventManager::DispatchEvent("DATA_USER_SESSION", Json::parse(R"({"user_name": "ann"})"));
    EXPECT_EQ(session.data.pass_key, "k1");
    EXPECT_EQ(session.data.user_id, 7);
    EXPECT_EQ(session.data.up_time, 5);
    EXPECT_EQ(session.data.user_name, "ann");
    EXPECT_FALSE(session.data.open_date.has_value());
}
