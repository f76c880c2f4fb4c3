#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ProtocolFixture.h"
#include "models/RankModel.h"
#include "models/UserBuildingsModel.h"
#include "models/UserEnemyResultModel.h"
#include "models/UserSlotModel.h"
#include "models/UserWheelModel.h"
#include "models/config/ConfigModelConfigAdSplashModel.h"

namespace {

// The form fields that a request sends besides those every request carries.
std::map<std::string, std::string> ownFields(const LoopbackServer::Request& req) {
    static const std::vector<std::string> common = {"module", "action", "server_time", "server_imei",
                                                    "version"};
    std::map<std::string, std::string> own;
    for (const std::string& name : req.fieldNames())
        if (std::find(common.begin(), common.end(), name) == common.end())
            own[name] = req.field(name).value();
    return own;
}

}  // namespace

class ModelRequests : public ProtocolFixture {
  protected:
    void SetUp() override {
        ProtocolFixture::SetUp();
        UserSlotModel::getInstance().clear();
        RankModel::getInstance().ranks.clear();
    }
};

TEST_F(ModelRequests, EachRequestPostsItsModuleActionAndFields) {
    using Call = std::function<void(std::function<void()>)>;
    struct Case {
        const char* what;
        Call call;
        std::string module, action;
        std::map<std::string, std::string> fields;
    };
    const std::vector<Case> cases = {
        {"spin",
         [](auto cb) { UserSlotModel::getInstance().API_result(3, engine::Owner::none(), cb); },
         "Slot",
         "result",
         {{"spin_level", "3"}}},
        {"reconvert",
         [](auto cb) { UserSlotModel::getInstance().API_reconvertSpin(engine::Owner::none(), cb); },
         "Slot",
         "reconvertSpin",
         {}},
        {"upgrade",
         [](auto cb) { UserBuildingsModel::getInstance().API_upBuilding("c", engine::Owner::none(), cb); },
         "Buildings",
         "upBuildings",
         {{"building_type", "c"}}},
        {"attack",
         [](auto cb) {
             UserEnemyResultModel::getInstance().API_enemy("attack", 0, engine::Owner::none(), cb);
         },
         "Slot",
         "enemy",
         {{"type", "attack"}, {"seat", "0"}}},
        {"raid",
         [](auto cb) {
             UserEnemyResultModel::getInstance().API_enemy("stole", 4, engine::Owner::none(), cb);
         },
         "Slot",
         "enemy",
         {{"type", "stole"}, {"seat", "4"}}},
        {"rank",
         [](auto cb) { RankModel::getInstance().API_rank(engine::Owner::none(), cb); },
         "Slot",
         "rank",
         {}},
        {"wheel",
         [](auto cb) { UserWheelModel::getInstance().API_wheel(engine::Owner::none(), cb); },
         "Advideo",
         "wheel_reward",
         {}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        int done = 0;
        c.call([&done] { ++done; });
        ASSERT_TRUE(finish());
        EXPECT_EQ(done, 1);
        ASSERT_EQ(server.requestCount(), i + 1);
        const auto req = server.requests().at(i);
        EXPECT_EQ(req.path, "/api");
        EXPECT_EQ(req.field("module"), c.module);
        EXPECT_EQ(req.field("action"), c.action);
        EXPECT_EQ(ownFields(req), c.fields);
    }
}

TEST_F(ModelRequests, TheCompletionSeesTheRowsOfItsReply) {
    answer(R"([{"action_key": "DATA_USER_SLOT_INFO",
                "action_data": {"user_spins": 41, "last_result": "[1,1,1,2,3,4,5,6,6]", "last_reward_gold": 800}}])");
    std::vector<int32_t> seen;
    int64_t spins = 0;
    UserSlotModel::getInstance().API_result(1, engine::Owner::none(), [&] {
        seen = UserSlotModel::getInstance().data.LastResult();
        spins = UserSlotModel::getInstance().data.user_spins;
    });
    ASSERT_TRUE(finish());
    EXPECT_EQ(spins, 41);
    EXPECT_EQ(seen, (std::vector<int32_t>{1, 1, 1, 2, 3, 4, 5, 6, 6}));
}

TEST_F(ModelRequests, TheRankingIsEmptiedBeforeEachRequest) {
    answer(R"([{"action_key": "DATA_RANK", "action_data": {"rank_index": 1, "user_name": "a"}},
               {"action_key": "DATA_RANK", "action_data": {"rank_index": 2, "user_name": "b"}}])");
    RankModel& rank = RankModel::getInstance();
    rank.API_rank(engine::Owner::none(), [] {});
    ASSERT_TRUE(finish());
    EXPECT_EQ(rank.ranks.size(), 2u);

    answer(R"([{"action_key": "DATA_RANK", "action_data": {"rank_index": 5, "user_name": "e"}}])");
    rank.API_rank(engine::Owner::none(), [] {});
    const size_t sizeWhenSent = rank.ranks.size();
    ASSERT_TRUE(finish());
    EXPECT_EQ(sizeWhenSent, 0u) << "the rows of the first reply are gone once the second request is out";
    ASSERT_EQ(rank.ranks.size(), 1u);
    EXPECT_EQ(rank.ranks.entryAt(0).first, 5);

    answer("server error", 500);
    bool done = false;
    rank.API_rank(engine::Owner::none(), [&] { done = true; });
    ASSERT_TRUE(finish());
    EXPECT_FALSE(done);
    EXPECT_TRUE(rank.ranks.empty()) << "a failed request leaves the list empty";
}

TEST_F(ModelRequests, AnAdRowWithoutAnIdIsLoggedAndTheReplyGoesOn) {
    auto& splash = ConfigModelConfigAdSplashModel::getInstance();
    splash.clearConfigs();
    answer(R"([{"action_key": "CONFIG_AD_CONFIG_SPLASH", "action_data": {"name": "no id", "weight": 5}},
               {"action_key": "CONFIG_AD_CONFIG_SPLASH", "action_data": {"Id": 887001, "weight": 1}}])");
    bool done = false;
    UserWheelModel::getInstance().API_wheel(engine::Owner::none(), [&] { done = true; });
    ASSERT_TRUE(finish());
    EXPECT_TRUE(done);
    ASSERT_EQ(splash.confs.size(), 1u);
    EXPECT_EQ(splash.confs.entryAt(0).first, "887001");
    EXPECT_TRUE(log.contains("CONFIG_AD_CONFIG_SPLASH=============error:"));
    EXPECT_EQ(splash.roundAd()->Id, "887001");
}
