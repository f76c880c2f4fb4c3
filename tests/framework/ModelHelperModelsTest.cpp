#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/BaseModelEventManager.h"
#include "framework/ModelHelper.h"
#include "models/SlotResultModel.h"
#include "models/UserSlotModel.h"

namespace {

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

TEST(ModelHelperModels, TheTwentyThreeModelsComeInTheMainScreensOrder) {
    std::vector<std::pair<std::string, std::string>> order;
    for (const auto& m : ModelHelper::modelOrder()) order.emplace_back(m.name, m.dataKey);
    EXPECT_EQ(order, kMainScreenOrder);
}

// In a process of its own, so that no other test has made a model before.
TEST(ModelHelperModelsDeathTest, InitModeListenMakesEveryModelWithExactlyOneListenerPerKey) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            for (const auto& [name, key] : kMainScreenOrder)
                if (listeners(key) != 0) std::exit(10);
            ModelHelper::getInstance().initModeListen();
            ModelHelper::getInstance().initModeListen();  // made once, whatever the calls
            for (const auto& [name, key] : kMainScreenOrder) {
                if (listeners(key) != 1) std::exit(11);
                if (listeners(key + "_before") != 0 || listeners(key + "_after") != 0) std::exit(12);
            }
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}
