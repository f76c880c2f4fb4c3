#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "models/RankModel.h"
#include "models/UserActionCountModel.h"
#include "models/UserWheelModel.h"
#include "tests/models/ModelRows.h"

class RankingModels : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        RankModel::getInstance().ranks.clear();
        UserActionCountModel::getInstance().datas.clear();
        UserWheelModel::getInstance().data = UserWheelVo();
    }
    static std::vector<int64_t> rankOrder() {
        std::vector<int64_t> order;
        for (const auto& [index, row] : RankModel::getInstance().ranks) order.push_back(index);
        return order;
    }
};

TEST_F(RankingModels, RanksKeepTheirArrivalOrderAndARepeatedIndexReplacesInPlace) {
    sendRow("DATA_RANK", R"({"rank_index": 3, "user_name": "c", "score": 30})");
    sendRow("DATA_RANK", R"({"rank_index": 1, "user_name": "a", "score": 10})");
    sendRow("DATA_RANK",
            R"({"rank_index": 2, "user_name": "b", "score": 20, "reward_item": "gold:5;spin:1"})");
    EXPECT_EQ(rankOrder(), (std::vector<int64_t>{3, 1, 2}));

    sendRow("DATA_RANK", R"({"rank_index": 1, "user_name": "a2"})");
    EXPECT_EQ(rankOrder(), (std::vector<int64_t>{3, 1, 2}));
    const RankVo& first = RankModel::getInstance().ranks.at(1);
    EXPECT_EQ(first.user_name, "a2");
    EXPECT_EQ(first.score, 0) << "nothing of the replaced row survives";

    sendRow("DATA_RANK", R"({"user_name": "no index"})");
    EXPECT_EQ(rankOrder(), (std::vector<int64_t>{3, 1, 2, 0}));
    EXPECT_EQ(RankModel::getInstance().ranks.at(0).user_name, "no index");
}

TEST_F(RankingModels, ActionCountsMergeLaterRowsOfAFlag) {
    sendRow("DATA_USER_ACTION_COUNT",
            R"({"id": 1, "flag_id": "buy_spin", "action_count": "2", "time_key": "20240101"})");
    sendRow("DATA_USER_ACTION_COUNT", R"({"flag_id": "buy_spin", "action_count": "3"})");
    sendRow("DATA_USER_ACTION_COUNT", R"({"flag_id": "watch_ad", "action_count": 7})");
    auto& model = UserActionCountModel::getInstance();
    ASSERT_EQ(model.datas.size(), 2u);
    const UserActionCountVo& buy = model.datas.at("buy_spin");
    EXPECT_EQ(buy.time_key, "20240101");
    EXPECT_EQ(buy.id, 1);
    EXPECT_EQ(buy.action_count, "3");
    EXPECT_EQ(model.datas.entryAt(0).first, "buy_spin");

    // A row without a flag is refused and leaves the records as they were.
    EXPECT_THROW(model.updateCommandData(engine::Json::parse(R"({"action_count": "9"})")),
                 std::invalid_argument);
    EXPECT_EQ(model.datas.size(), 2u);
}

TEST_F(RankingModels, BuyCountReadsTheStoredCount) {
    sendRow("DATA_USER_ACTION_COUNT", R"({"flag_id": "a", "action_count": "12"})");
    sendRow("DATA_USER_ACTION_COUNT", R"({"flag_id": "b", "action_count": 9000000000})");
    sendRow("DATA_USER_ACTION_COUNT", R"({"flag_id": "c"})");
    sendRow("DATA_USER_ACTION_COUNT", R"({"flag_id": "d", "action_count": "1.5"})");
    sendRow("DATA_USER_ACTION_COUNT", R"({"flag_id": "e", "action_count": ""})");
    const std::vector<std::pair<std::string, int64_t>> cases = {
        {"a", 12}, {"b", 9000000000}, {"never", 0}, {"c", 0}, {"d", 0}, {"e", 0},
    };
    for (const auto& [flag, count] : cases) {
        log.clear();
        EXPECT_EQ(UserActionCountModel::getInstance().buyCount(flag), count) << flag;
        const bool unreadable = flag == "c" || flag == "d" || flag == "e";
        EXPECT_EQ(log.containsError("buyCount"), unreadable) << flag;
    }
}

TEST_F(RankingModels, WheelRowsMerge) {
    sendRow("DATA_WHEEL", R"({"id": 3})");
    sendRow("DATA_WHEEL", R"({"other": 1})");
    EXPECT_EQ(UserWheelModel::getInstance().data.id, 3);
}
