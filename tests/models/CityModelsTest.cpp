/*
 * Checks how rows for buildings, enemy results and the city map settle in their models, and how a
 * building's price is looked up from them. The fixture tests send rows by key and then read the
 * model singletons, which keep their data between calls; building rows merge, while enemy result
 * rows replace. The last test fills a value object directly, with neither bus nor model.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "models/UserBuildingsModel.h"
#include "models/UserCakesVo.h"
#include "models/UserEnemyResultModel.h"
#include "models/config/ConfigMapModel.h"
#include "tests/models/ModelRows.h"

class CityModels : public EngineFixture {
  protected:
    // The models are singletons, so without this a level or a map entry left by one test would
    // show in the next; the price test also relies on city 3 having no entry.
    void SetUp() override {
        EngineFixture::SetUp();
        buildings().data = UserBuildingsVo();
        UserEnemyResultModel::getInstance().data = UserEnemyResultVo();
        ConfigMapModel::getInstance().confs.clear();
    }
    static UserBuildingsModel& buildings() { return UserBuildingsModel::getInstance(); }
};

TEST_F(CityModels, BuildingRowsMergeAndLevelsSurviveARowWithoutThem) {
    // Five different levels, so that a swapped pair of fields shows as well as a lost one.
    sendRow("DATA_USER_BUILDING_INFO", R"({"id": 1, "building_seat_level_a": 1, "building_seat_level_b": 2,
        "building_seat_level_c": 3, "building_seat_level_d": 4, "building_seat_level_e": 5, "city_id": 1})");
    // This row names no level and no id, so those must stay; its city_id is text and must still be
    // read as the number 2.
    sendRow("DATA_USER_BUILDING_INFO", R"({"city_id": "2", "next_spend_a": 700})");
    const UserBuildingsVo& vo = buildings().data;
    EXPECT_EQ(
        std::vector<int32_t>({vo.building_seat_level_a, vo.building_seat_level_b, vo.building_seat_level_c,
                              vo.building_seat_level_d, vo.building_seat_level_e}),
        (std::vector<int32_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(vo.city_id, 2);
    EXPECT_EQ(vo.next_spend_a, 700);
    EXPECT_EQ(vo.id, 1);
}

TEST_F(CityModels, EachEnemyResultRowReplacesTheLastOne) {
    sendRow("DATA_ENEMY_ACTION_RESULT", R"({"attack_reward_gold": 5000, "attack_succ": 1})");
    sendRow("DATA_ENEMY_ACTION_RESULT", R"({"stole_reward_gold": 300, "stole_succ": 1})");
    const UserEnemyResultVo& vo = UserEnemyResultModel::getInstance().data;
    // Had the second row been merged as building rows are, the 1 and the 5000 of the first would
    // still stand here.
    EXPECT_EQ(vo.attack_succ, 0);
    EXPECT_EQ(vo.attack_reward_gold, 0);
    EXPECT_EQ(vo.stole_reward_gold, 300);
    EXPECT_EQ(vo.stole_succ, 1);
}

TEST_F(CityModels, TheBuildingPriceComesFromTheCurrentCity) {
    sendRow("CONFIG_MAP", R"({"Id": 1, "buildinga_price": 10, "buildingb_price": 20, "buildingc_price": 30,
                             "buildingd_price": 40, "buildinge_price": 50})");
    // The last price is text and exceeds 2147483647, so it survives only if it is parsed and kept
    // in 64 bits.
    sendRow("CONFIG_MAP", R"({"Id": 2, "buildinga_price": 100, "buildingb_price": 200, "buildingc_price": 300,
                             "buildingd_price": 400, "buildinge_price": "5000000000"})");
    struct Case {
        int32_t city;
        std::optional<std::string> type;
        int64_t price;
    };
    // Both cities hold different prices for a letter, which shows that city_id picks the entry:
    // "a" is 10 in city 1 and 100 in city 2. Upper case, a second letter, a leading space, an
    // empty text and an absent one all give 0.
    const std::vector<Case> cases = {
        {1, "a", 10},         {1, "c", 30},         {2, "a", 100}, {2, "b", 200}, {2, "c", 300},
        {2, "d", 400},        {2, "e", 5000000000}, {2, "A", 0},   {2, "f", 0},   {2, "", 0},
        {2, std::nullopt, 0}, {2, "ab", 0},         {2, " a", 0},
    };
    for (const Case& c : cases) {
        buildings().data.city_id = c.city;
        // The level has no part in the price, so three levels must agree.
        for (int32_t level : {0, 1, 7})
            EXPECT_EQ(buildings().getNextBuildingPirce(c.type, level), c.price)
                << "city " << c.city << " building " << c.type.value_or("(absent)") << " level " << level;
    }
    EXPECT_FALSE(log.containsError("getNextBuildingPirce"));

    buildings().data.city_id = 3;  // no entry for this city
    EXPECT_EQ(buildings().getNextBuildingPirce("a", 1), 0);
    EXPECT_TRUE(log.containsError("getNextBuildingPirce: CONFIG_MAP has no entry for city 3"));
    // The error just expected would otherwise still be in the log and fail the check for "f".
    log.clear();
    EXPECT_EQ(buildings().getNextBuildingPirce("f", 1), 0);
    EXPECT_FALSE(log.containsError("getNextBuildingPirce"))
        << "a letter outside a to e never reads the table";
}

// The count of 15 guards the property list, as a field missing there would not be filled. Setting
// seat_1 and seat_12 apart shows that names are matched whole.
TEST(UserCakesVo, FillsItsFifteenFields) {
    UserCakesVo vo;
    vo.initData(
        engine::Json::parse(R"({"user_id": 4, "cake_id": 9, "seat_1": 1, "seat_12": 12, "is_merger": 1})"));
    EXPECT_EQ(vo.properties().size(), 15u);
    EXPECT_EQ(vo.user_id, 4);
    EXPECT_EQ(vo.cake_id, 9);
    EXPECT_EQ(vo.seat_1, 1);
    EXPECT_EQ(vo.seat_12, 12);
    EXPECT_EQ(vo.is_merger, 1);
}
