/*
 * Checks, with no fixture, that initModeListen leaves one listener on each listed key and that
 * clearData empties the two spin models. Nothing here resets the engine between tests, so the
 * singletons may already be listening when a test starts. Each test therefore calls initModeListen
 * itself, which is harmless when repeated.
 */
#include <gtest/gtest.h>

#include "core/BaseModelEventManager.h"
#include "framework/ModelEventManager.h"
#include "framework/ModelHelper.h"
#include "models/SlotResultModel.h"
#include "models/UserSlotModel.h"

TEST(ModelHelper, InitModeListenSubscribesEachOfTheGamesModelsToItsKey) {
    ModelHelper::getInstance().initModeListen();
    ModelHelper::getInstance().initModeListen();  // a second call makes nothing new
    // Looks at the keys alone, in no required order. A count of 2 would mean that the second call
    // subscribed a model again, and every row would then be handled twice.
    for (const char* key : {"DATA_USER",
                            "DATA_GAME_SYSTEM_INFO",
                            "DATA_USER_SESSION",
                            "DATA_USER_BUILDING_INFO",
                            "DATA_ENEMY_ACTION_RESULT",
                            "DATA_RANK",
                            "DATA_USER_ACTION_COUNT",
                            "CONFIG_AD_CONFIG_SPLASH",
                            "CONFIG_AD_CONFIG_HALF_NEW_NATIVE",
                            "CONFIG_AD_CONFIG_BOTTOM_NATIVE",
                            "CONFIG_AD_CONFIG_NORMAL_VIDEO",
                            "CONFIG_AD_CONFIG_REWARD_VIEDO",
                            "CONFIG_MAP",
                            "CONFIG_ACTIVITY_RANK",
                            "CONFIG_ACTIVITY_TIME",
                            "CONFIG_DAILY_REWARD",
                            "CONFIG_GAME",
                            "CONFIG_SLOT_TIMER",
                            "CONFIG_TASK",
                            "CONFIG_WHEEL_REWARD",
                            "DATA_SLOT_RESULT",
                            "DATA_USER_SLOT_INFO",
                            "DATA_WHEEL"})
        EXPECT_EQ(BaseModelEventManager::instance().listenerCount(key), 1u) << key;
}

// Both models first take a nonzero value through the same dispatch that a reply's row uses, 900
// gold and 30 spins, so the final zeros can only be the work of clearData.
TEST(ModelHelper, ClearDataEmptiesTheSpinModels) {
    ModelHelper::getInstance().initModeListen();
    ModelEventManager::DispatchEvent("DATA_SLOT_RESULT", engine::Json{{"last_reward_gold", 900}});
    ModelEventManager::DispatchEvent("DATA_USER_SLOT_INFO", engine::Json{{"user_spins", 30}});
    ASSERT_EQ(SlotResultModel::getInstance().data.last_reward_gold, 900);
    ASSERT_EQ(UserSlotModel::getInstance().data.user_spins, 30);
    ModelHelper::getInstance().clearData();
    EXPECT_EQ(SlotResultModel::getInstance().data.last_reward_gold, 0);
    EXPECT_EQ(UserSlotModel::getInstance().data.user_spins, 0);
}
