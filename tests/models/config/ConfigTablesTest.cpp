/*
 * Checks how configuration rows are stored and read. Tables keyed by an integer Id share their
 * tests through TableUnderTest, a set of callables onto each singleton; the city table and the
 * wheel reward record have tests of their own. The keyed tables replace a whole entry when its Id
 * comes again, whereas the wheel record merges row after row. SetUp empties all of them, because
 * the models keep their data between tests.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "models/config/ConfigActivityRankModel.h"
#include "models/config/ConfigActivityTimeModel.h"
#include "models/config/ConfigDailyRewardModel.h"
#include "models/config/ConfigGameModel.h"
#include "models/config/ConfigMapModel.h"
#include "models/config/ConfigSlotTimerModel.h"
#include "models/config/ConfigTaskModel.h"
#include "models/config/ConfigWheelRewardModel.h"
#include "tests/models/ModelRows.h"

namespace {

template <class Model>
std::vector<int32_t> idsOf() {
    std::vector<int32_t> ids;
    for (const auto& [id, vo] : Model::getInstance().confs) ids.push_back(id);
    return ids;
}

// One keyed table: its data key, a text field of its rows, and readers of the table.
struct TableUnderTest {
    std::string key;
    std::string textField;
    std::function<void()> clear;
    std::function<std::vector<int32_t>()> ids;
    std::function<std::optional<std::string>(int32_t id)> text;  // textField of the entry
};

// The field name goes into the JSON row and the member pointer reads the value back, so the two
// must mean the same field; otherwise text() would not find what was sent. The pointer is captured
// by value and stays valid after this function returns.
template <class Model, class Vo>
TableUnderTest table(std::string textField, std::optional<std::string> Vo::*member) {
    return {Model::DATA_KEY, std::move(textField), [] { Model::getInstance().confs.clear(); }, idsOf<Model>,
            [member](int32_t id) { return Model::getInstance().confs.at(id).*member; }};
}

// A table added here is cleared in SetUp and takes part in both the replacement test and the check
// that a row reaches only its own table.
std::vector<TableUnderTest> keyedTables() {
    return {
        table<ConfigActivityRankModel>("rewards", &ConfigActivityRankVo::rewards),
        table<ConfigActivityTimeModel>("name", &ConfigActivityTimeVo::name),
        table<ConfigDailyRewardModel>("items", &ConfigDailyRewardVo::items),
        table<ConfigGameModel>("name", &ConfigGameVo::name),
        table<ConfigSlotTimerModel>("condition", &ConfigSlotTimerVo::condition),
        table<ConfigTaskModel>("rewards", &ConfigTaskVo::rewards),
    };
}

}  // namespace

class ConfigTables : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        for (const auto& t : keyedTables()) t.clear();
        ConfigMapModel::getInstance().confs.clear();
        // Since rows merge into this record, a field set by one test would otherwise show through
        // in the next.
        ConfigWheelRewardModel::getInstance().data = ConfigWheelRewardVo();
    }
};

TEST_F(ConfigTables, EntriesKeepTheOrderOfTheirFirstIdAndARepeatedIdReplacesTheWholeEntry) {
    for (const auto& t : keyedTables()) {
        SCOPED_TRACE(t.key);
        // Arrival order 3, 1, 2 differs from sorted order, so a table that sorts its keys would
        // fail. For Id 3 and the field rewards the row sent is {"Id": 3, "rewards": "row 3"}.
        for (int id : {3, 1, 2})
            sendRow(t.key, R"({"Id": )" + std::to_string(id) + R"(, ")" + t.textField + R"(": "row )" +
                               std::to_string(id) + R"("})");
        sendRow(t.key, R"({"Id": "1"})");  // no text field: the entry goes back to absent
        EXPECT_EQ(t.ids(), (std::vector<int32_t>{3, 1, 2}));
        EXPECT_EQ(t.text(3), "row 3");
        EXPECT_EQ(t.text(1), std::nullopt);
        EXPECT_EQ(t.text(2), "row 2");
    }
}

// Unlike the ad tables, which refuse such a row, this one falls back to Id 0. A missing and an
// unreadable Id share that slot, so the later row wins, while 0 keeps its place ahead of 9.
TEST_F(ConfigTables, ARowWithoutAReadableIdIsStoredUnderZero) {
    sendRow("CONFIG_GAME", R"({"name": "no id", "value": 7})");
    sendRow("CONFIG_GAME", R"({"Id": 9, "value": 1})");
    sendRow("CONFIG_GAME", R"({"Id": "nine", "name": "bad id", "value": 8})");
    auto& confs = ConfigGameModel::getInstance().confs;
    EXPECT_EQ(idsOf<ConfigGameModel>(), (std::vector<int32_t>{0, 9}));
    EXPECT_EQ(confs.at(0).name, "bad id") << "the unreadable Id replaced the entry under 0";
    EXPECT_EQ(confs.at(0).value, 8);
    EXPECT_TRUE(log.containsError("解析出错Id=======nine"));
}

// The old 30 is not carried over. This matters to readers of the table: hasConvertSpins logs an
// error and gives no spins when Id 4 holds 0.
TEST_F(ConfigTables, ALaterRowForAnIdWithoutValueLeavesValueAtZero) {
    sendRow("CONFIG_GAME", R"({"Id": 4, "name": "minutes", "value": 30})");
    sendRow("CONFIG_GAME", R"({"Id": 4, "name": "minutes"})");
    EXPECT_EQ(ConfigGameModel::getInstance().confs.at(4).value, 0);
}

// 9007199254740993 is 2^53 + 1, which a double cannot hold; read through one it would end in 2.
// The fraction of "12.9" is cut off, not rounded, and a price missing from the row is 0.
TEST_F(ConfigTables, CityPricesAsTextsOfDigitsAreStoredAsNumbers) {
    sendRow("CONFIG_MAP", R"({"Id": 2, "buildinga_price": "1500", "buildingb_price": 2500,
                             "buildingc_price": "9007199254740993", "buildingd_price": "12.9"})");
    const ConfigMapVo& city = ConfigMapModel::getInstance().confs.at(2);
    EXPECT_EQ(city.buildinga_price, 1500);
    EXPECT_EQ(city.buildingb_price, 2500);
    EXPECT_EQ(city.buildingc_price, 9007199254740993) << "large prices keep every digit";
    EXPECT_EQ(city.buildingd_price, 12);
    EXPECT_EQ(city.buildinge_price, 0);
}

// The second row has no random, so the first row's text stays, while Id and items are overwritten.
TEST_F(ConfigTables, WheelRewardRowsMergeIntoOneRecord) {
    sendRow("CONFIG_WHEEL_REWARD", R"({"Id": 1, "random": "a:1,b:2", "items": "gold:10"})");
    sendRow("CONFIG_WHEEL_REWARD", R"({"Id": 2, "items": "gold:20"})");
    const ConfigWheelRewardVo& wheel = ConfigWheelRewardModel::getInstance().data;
    EXPECT_EQ(wheel.Id, 2);
    EXPECT_EQ(wheel.random, "a:1,b:2");
    EXPECT_EQ(wheel.items, "gold:20");
}

// The text is split at commas and each piece at its colons. Spaces and a plus sign around a weight
// are accepted, and anything after a second colon is ignored. Pieces without a colon or without a
// whole number are skipped, so "a:x,b:2.5,c:3" leaves only c. A repeated key keeps its last
// weight.
TEST_F(ConfigTables, RandomXXReadsKeysAndWeightsInOrder) {
    struct Case {
        std::optional<std::string> random;
        std::vector<std::pair<std::string, int32_t>> weights;
    };
    const std::vector<Case> cases = {
        {"a:1,b:2", {{"a", 1}, {"b", 2}}},
        {"x:5", {{"x", 5}}},
        {"b:2,a:1", {{"b", 2}, {"a", 1}}},
        {"a: +3 ,b:-2", {{"a", 3}, {"b", -2}}},
        {"a:1:extra", {{"a", 1}}},
        {"a:1,a:4", {{"a", 4}}},
        {"a,b:2", {{"b", 2}}},
        {"a:x,b:2.5,c:3", {{"c", 3}}},
        {"a:1,,b:2,", {{"a", 1}, {"b", 2}}},
        {"", {}},
        {std::nullopt, {}},
    };
    for (const Case& c : cases) {
        ConfigWheelRewardVo vo;
        vo.random = c.random;
        const auto weights = vo.RandomXX();
        // Copied into a vector so that the comparison covers the order of the keys as well as
        // their weights.
        std::vector<std::pair<std::string, int32_t>> got(weights.begin(), weights.end());
        EXPECT_EQ(got, c.weights) << c.random.value_or("(absent)");
    }
}

// The weights are worked out from random, so a value sent for RandomXX is logged and ignored,
// while the rest of the same row still takes effect.
TEST_F(ConfigTables, RandomXXIsReadOnly) {
    sendRow("CONFIG_WHEEL_REWARD", R"({"RandomXX": {"a": 1}, "random": "z:9"})");
    EXPECT_TRUE(log.containsError("解析出错RandomXX======="));
    EXPECT_EQ(ConfigWheelRewardModel::getInstance().data.RandomXX().at("z"), 9);
}

// One task row is sent, and the other keyed tables and the city table must stay empty, which would
// fail if two models shared a data key.
TEST_F(ConfigTables, EachTableListensToItsOwnKeyOnly) {
    sendRow("CONFIG_TASK", R"({"Id": 5, "rewards": "gold:1"})");
    EXPECT_EQ(idsOf<ConfigTaskModel>(), std::vector<int32_t>{5});
    for (const auto& t : keyedTables())
        if (t.key != "CONFIG_TASK") {
            EXPECT_TRUE(t.ids().empty()) << t.key;
        }
    EXPECT_TRUE(ConfigMapModel::getInstance().confs.empty());
}
