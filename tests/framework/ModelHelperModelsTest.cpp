/*
 * Checks the set of models that ModelHelper creates against one table of names and keys: their
 * order, their single subscription per key, and their data after a reset or clearData. Rows are
 * sent through ModelEventManager, and the listeners are counted on BaseModelEventManager. The
 * models are singletons, so the tests rely on the engine's reset to begin with no listeners, and
 * call initModeListen before they dispatch anything.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "core/BaseModelEventManager.h"
#include "framework/ModelEventManager.h"
#include "framework/ModelHelper.h"
#include "models/SlotResultModel.h"
#include "models/UserSlotModel.h"
#include "screens/GameRoot.h"

namespace {

// Model name first, data key second. The sequence is part of the expectation, so a new model has
// to be entered at its right place. The keys are compared as they are spelled, VIEDO included.
const std::vector<std::pair<std::string, std::string>> kMainScreenOrder = {
    {"UserModel", "DATA_USER"},
    {"GameSysModel", "DATA_GAME_SYSTEM_INFO"},
    {"UserSessionModel", "DATA_USER_SESSION"},
    {"UserBuildingsModel", "DATA_USER_BUILDING_INFO"},
    {"UserEnemyResultModel", "DATA_ENEMY_ACTION_RESULT"},
    {"RankModel", "DATA_RANK"},
    {"UserActionCountModel", "DATA_USER_ACTION_COUNT"},
    {"ConfigModelConfigAdSplashModel", "CONFIG_AD_CONFIG_SPLASH"},
    {"ConfigAdHalfNewNativeModel", "CONFIG_AD_CONFIG_HALF_NEW_NATIVE"},
    {"ConfigAdBottomModel", "CONFIG_AD_CONFIG_BOTTOM_NATIVE"},
    {"ConfigModelConfigAdNormalVideoModel", "CONFIG_AD_CONFIG_NORMAL_VIDEO"},
    {"ConfigModelConfigAdRewardVideoModel", "CONFIG_AD_CONFIG_REWARD_VIEDO"},
    {"ConfigMapModel", "CONFIG_MAP"},
    {"ConfigActivityRankModel", "CONFIG_ACTIVITY_RANK"},
    {"ConfigActivityTimeModel", "CONFIG_ACTIVITY_TIME"},
    {"ConfigDailyRewardModel", "CONFIG_DAILY_REWARD"},
    {"ConfigGameModel", "CONFIG_GAME"},
    {"ConfigSlotTimerModel", "CONFIG_SLOT_TIMER"},
    {"ConfigTaskModel", "CONFIG_TASK"},
    {"ConfigWheelRewardModel", "CONFIG_WHEEL_REWARD"},
    {"SlotResultModel", "DATA_SLOT_RESULT"},
    {"UserSlotModel", "DATA_USER_SLOT_INFO"},
    {"UserWheelModel", "DATA_WHEEL"},
};

size_t listeners(const std::string& key) {
    return BaseModelEventManager::instance().listenerCount(key);
}

}  // namespace

class ModelHelperModels : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameRoot::install();
    }
};

TEST_F(ModelHelperModels, TheTwentyThreeModelsComeInTheMainScreensOrder) {
    std::vector<std::pair<std::string, std::string>> order;
    // Copies each entry into a pair, so that one vector comparison covers names, keys, order and
    // length.
    for (const auto& m : ModelHelper::modelOrder()) order.emplace_back(m.name, m.dataKey);
    EXPECT_EQ(order, kMainScreenOrder);
}

// The engine's reset starts every model over, so each test begins as a fresh process does:
// no model made, nothing listening.
TEST_F(ModelHelperModels, InitModeListenMakesEveryModelWithExactlyOneListenerPerKey) {
    // Without this check a model left over from an earlier test could pass for one made by the
    // call below.
    for (const auto& [name, key] : kMainScreenOrder) EXPECT_EQ(listeners(key), 0u) << key;
    ModelHelper::getInstance().initModeListen();
    ModelHelper::getInstance().initModeListen();  // made once, whatever the calls
    for (const auto& [name, key] : kMainScreenOrder) {
        EXPECT_EQ(listeners(key), 1u) << key;
        // The counts are unsigned, so a sum of 0 means that neither the _before nor the _after key
        // has a listener.
        EXPECT_EQ(listeners(key + "_before") + listeners(key + "_after"), 0u) << key;
    }
}

TEST_F(ModelHelperModels, AResetGivesEveryModelItsFirstDataAgain) {
    ModelHelper::getInstance().initModeListen();
    ModelEventManager::DispatchEvent("DATA_USER_SLOT_INFO", engine::Json{{"user_spins", 30}});
    UserSlotModel& before = UserSlotModel::getInstance();
    ASSERT_EQ(before.data.user_spins, 30);
    eng().reset();
    // Has to come before the next getInstance, which makes the model listen again: the count goes
    // from 0 here to 1 at the end.
    EXPECT_EQ(listeners("DATA_USER_SLOT_INFO"), 0u);
    UserSlotModel& after = UserSlotModel::getInstance();
    // References taken before a reset therefore stay valid, but they show the fresh data, 0 spins
    // instead of 30.
    EXPECT_EQ(&after, &before);  // one address for the life of the process
    EXPECT_EQ(after.data.user_spins, 0);
    EXPECT_EQ(listeners("DATA_USER_SLOT_INFO"), 1u);
}

TEST_F(ModelHelperModels, ClearDataEmptiesTheSpinModels) {
    ModelHelper::getInstance().initModeListen();
    ModelEventManager::DispatchEvent("DATA_SLOT_RESULT", engine::Json{{"last_reward_gold", 900}});
    ModelEventManager::DispatchEvent("DATA_USER_SLOT_INFO", engine::Json{{"user_spins", 30}});
    // Proves that both rows arrived, so the zeros below come from clearData and not from data that
    // was empty all along.
    ASSERT_EQ(SlotResultModel::getInstance().data.last_reward_gold, 900);
    ASSERT_EQ(UserSlotModel::getInstance().data.user_spins, 30);
    ModelHelper::getInstance().clearData();
    EXPECT_EQ(SlotResultModel::getInstance().data.last_reward_gold, 0);
    EXPECT_EQ(UserSlotModel::getInstance().data.user_spins, 0);
}
