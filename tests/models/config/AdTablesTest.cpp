/*
 * Runs shared checks over five ad placement tables: arrival order, replacement by Id, and the
 * weighted pick of roundAd. The models have different types, so each is wrapped in an AdTable
 * whose callables reach its singleton. The fixture empties the tables before each test, rows go in
 * under a table's data key, and a seeded random source makes the pick counts repeatable.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "models/config/ConfigAdBottomModel.h"
#include "models/config/ConfigAdHalfNewNativeModel.h"
#include "models/config/ConfigModelConfigAdNormalVideoModel.h"
#include "models/config/ConfigModelConfigAdRewardVideoModel.h"
#include "models/config/ConfigModelConfigAdSplashModel.h"
#include "tests/models/ModelRows.h"

namespace {

// Holds callables instead of a model reference, so tables of unrelated types fit in one vector,
// and each call sees the singleton's current content.
struct AdTable {
    std::string key;
    std::function<KeyedTable<std::string, ConfigAdVo>&()> confs;
    std::function<std::optional<ConfigAdVo>()> roundAd;
    std::function<void()> clearConfigs;
};

template <class Model>
AdTable adTable() {
    // The first lambda needs its written return type: without it the lambda would return a copy,
    // and the checks would not look at the live table.
    return {Model::DATA_KEY,
            []() -> KeyedTable<std::string, ConfigAdVo>& { return Model::getInstance().confs; },
            [] { return Model::getInstance().roundAd(); }, [] { Model::getInstance().clearConfigs(); }};
}

// The order has to match the list of key texts in the arrival-order test, which compares the two
// by position.
std::vector<AdTable> adTables() {
    return {adTable<ConfigModelConfigAdSplashModel>(), adTable<ConfigAdHalfNewNativeModel>(),
            adTable<ConfigAdBottomModel>(), adTable<ConfigModelConfigAdNormalVideoModel>(),
            adTable<ConfigModelConfigAdRewardVideoModel>()};
}

std::vector<std::string> ids(const KeyedTable<std::string, ConfigAdVo>& confs) {
    std::vector<std::string> out;
    for (const auto& [id, vo] : confs) out.push_back(id);
    return out;
}

// How often each Id is picked in `n` picks from a seeded source.
std::map<std::string, int> picks(const AdTable& table, int n) {
    // Seeding on each call starts the same sequence again, so the counts do not depend on picks
    // made by earlier tests or calls.
    engine::Engine::instance().random().seed(2024);
    std::map<std::string, int> count;
    // The table must not be empty here: value() throws when roundAd has nothing to give. An Id
    // that is never picked gets no entry at all, so exact map comparisons also prove its absence.
    for (int i = 0; i < n; ++i) ++count[table.roundAd().value().Id.value()];
    return count;
}

}  // namespace

class AdTables : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        for (const auto& t : adTables()) t.clearConfigs();
    }
};

TEST_F(AdTables, EachTableKeepsItsPlacementsInArrivalOrder) {
    const std::vector<std::string> keys = {"CONFIG_AD_CONFIG_SPLASH", "CONFIG_AD_CONFIG_HALF_NEW_NATIVE",
                                           "CONFIG_AD_CONFIG_BOTTOM_NATIVE", "CONFIG_AD_CONFIG_NORMAL_VIDEO",
                                           "CONFIG_AD_CONFIG_REWARD_VIEDO"};
    const auto tables = adTables();
    for (size_t i = 0; i < tables.size(); ++i) {
        const AdTable& t = tables[i];
        SCOPED_TRACE(t.key);
        EXPECT_EQ(t.key, keys[i]);
        sendRow(t.key, R"({"Id": "B", "weight": 1, "name": "first"})");
        sendRow(t.key, R"({"Id": 123, "weight": "4"})");
        // B returns after 123 has arrived. It keeps its first place but takes over nothing from
        // its old entry, so the name is gone.
        sendRow(t.key, R"({"Id": "B", "weight": 2})");
        EXPECT_EQ(ids(t.confs()), (std::vector<std::string>{"B", "123"}));
        EXPECT_EQ(t.confs().at("B").weight, 2);
        EXPECT_EQ(t.confs().at("B").name, std::nullopt) << "the newest row replaces the whole entry";
        EXPECT_EQ(t.confs().at("123").Id, "123") << "a numeric placement id is held as its digits";
        EXPECT_EQ(t.confs().at("123").weight, 4);
        for (const AdTable& other : tables)
            if (other.key != t.key) {
                EXPECT_TRUE(other.confs().empty()) << other.key << " took a row of " << t.key;
            }
        // Besides being checked itself, this keeps the next round valid, which expects the tables
        // other than its own to be empty.
        t.clearConfigs();
        EXPECT_TRUE(t.confs().empty());
    }
}

TEST_F(AdTables, ARowWithoutAnIdIsRefusedAndTheTableStaysAsItWas) {
    auto& model = ConfigAdBottomModel::getInstance();
    sendRow("CONFIG_AD_CONFIG_BOTTOM_NATIVE", R"({"Id": "a", "weight": 1})");
    // Calls the model directly, so the exception reaches EXPECT_THROW without passing through
    // event dispatch. The checks after it show that the refusal comes before any change to the
    // table.
    EXPECT_THROW(model.updateCommandData(engine::Json::parse(R"({"weight": 5, "name": "no id"})")),
                 std::invalid_argument);
    EXPECT_EQ(ids(model.confs), std::vector<std::string>{"a"});
    EXPECT_EQ(model.confs.at("a").weight, 1);
}

TEST_F(AdTables, APlacementIsPickedByWeightInTableOrder) {
    const AdTable t = adTable<ConfigModelConfigAdRewardVideoModel>();
    auto fill = [&](std::initializer_list<const char*> rows) {
        t.clearConfigs();
        for (const char* row : rows) sendRow(t.key, row);
    };
    // The tolerance of 0.02 allows 160 picks either way out of 8000. With weights 3 and 1, A is
    // expected 6000 times and B 2000 times.
    const int n = 8000;

    fill({R"({"Id": "only", "weight": 0})"});
    EXPECT_EQ(picks(t, 50), (std::map<std::string, int>{{"only", 50}})) << "one entry, whatever its weight";
    fill({R"({"Id": "only", "weight": 9})"});
    EXPECT_EQ(picks(t, 50), (std::map<std::string, int>{{"only", 50}}));

    fill({R"({"Id": "A", "weight": 3})", R"({"Id": "B", "weight": 1})"});
    auto count = picks(t, n);
    EXPECT_NEAR(count["A"] / double(n), 3 / 4.0, 0.02);
    EXPECT_NEAR(count["B"] / double(n), 1 / 4.0, 0.02);

    fill({R"({"Id": "A", "weight": 0})", R"({"Id": "B", "weight": 0})"});
    EXPECT_EQ(picks(t, 50), (std::map<std::string, int>{{"A", 50}})) << "every weight 0: the first entry";

    // A later row with weight 0 keeps A first, and A is no longer picked.
    fill({R"({"Id": "A", "weight": 3})", R"({"Id": "B", "weight": 1})", R"({"Id": "A", "weight": 0})"});
    EXPECT_EQ(ids(t.confs()), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(picks(t, 200), (std::map<std::string, int>{{"B", 200}}));

    // A negative weight counts as 0.
    fill({R"({"Id": "A", "weight": -5})", R"({"Id": "B", "weight": 2})", R"({"Id": "C", "weight": 2})"});
    count = picks(t, n);
    EXPECT_EQ(count.count("A"), 0u);
    EXPECT_NEAR(count["B"] / double(n), 0.5, 0.02);
}

TEST_F(AdTables, AnEmptyTableGivesNoPlacementAndNoMessage) {
    for (const auto& t : adTables()) {
        // Cleared for each table, so a message from one is not blamed on the next.
        log.clear();
        EXPECT_EQ(t.roundAd(), std::nullopt) << t.key;
        EXPECT_TRUE(log.lines().empty()) << t.key << ": " << log.all();
    }
}
