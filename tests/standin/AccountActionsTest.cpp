#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "StandinFixture.h"
#include "core/GameConfig.h"
#include "framework/ModelHelper.h"
#include "models/GameSysModel.h"
#include "models/UserBuildingsModel.h"
#include "models/UserModel.h"
#include "models/UserSessionModel.h"
#include "models/UserSlotModel.h"
#include "models/config/ConfigAdBottomModel.h"
#include "models/config/ConfigAdHalfNewNativeModel.h"
#include "models/config/ConfigDailyRewardModel.h"
#include "models/config/ConfigGameModel.h"
#include "models/config/ConfigMapModel.h"
#include "models/config/ConfigModelConfigAdNormalVideoModel.h"
#include "models/config/ConfigModelConfigAdRewardVideoModel.h"
#include "models/config/ConfigModelConfigAdSplashModel.h"
#include "models/config/ConfigSlotTimerModel.h"
#include "standin/GameState.h"
#include "standin/Server.h"

namespace {

class AccountActions : public StandinFixture {};

}  // namespace

TEST_F(AccountActions, AdDataThenLoginFillEveryModelTheMainWindowReads) {
    EXPECT_TRUE(exchange([](auto cb) { UserModel::getInstance().API_ADData(engine::Owner::none(), cb); }));
    EXPECT_EQ(ConfigModelConfigAdSplashModel::getInstance().confs.size(), 2u);
    EXPECT_EQ(ConfigAdHalfNewNativeModel::getInstance().confs.size(), 1u);
    EXPECT_EQ(ConfigAdBottomModel::getInstance().confs.size(), 3u);
    EXPECT_EQ(ConfigModelConfigAdNormalVideoModel::getInstance().confs.size(), 1u);
    EXPECT_EQ(ConfigModelConfigAdRewardVideoModel::getInstance().confs.size(), 2u);
    EXPECT_EQ(ConfigMapModel::getInstance().confs.size(), 5u);
    EXPECT_EQ(ConfigDailyRewardModel::getInstance().confs.size(), 7u);
    EXPECT_EQ(ConfigSlotTimerModel::getInstance().confs.size(), 4u);
    ASSERT_TRUE(ConfigGameModel::getInstance().confs.find(4));
    EXPECT_EQ(ConfigGameModel::getInstance().confs.find(4)->value, 20);
    EXPECT_TRUE(ConfigModelConfigAdSplashModel::getInstance().roundAd().has_value());
    EXPECT_FALSE(ModelHelper::getInstance()._extHash->contains("user_id"));

    ASSERT_TRUE(login());
    const UserVo& user = UserModel::getInstance().data;
    EXPECT_EQ(user.user_id, 1);
    EXPECT_EQ(user.gold, 10000);
    EXPECT_TRUE(UserModel::getInstance().isIdCheck()) << "a new player still owes the real-name form";
    EXPECT_TRUE(UserModel::getInstance().isDailyTaskInToDay());
    const auto& passKey = UserSessionModel::getInstance().data.pass_key;
    ASSERT_TRUE(passKey);
    EXPECT_TRUE(std::regex_match(*passKey, std::regex("[0-9a-f]{32}"))) << "a random key";
    EXPECT_EQ(GameSysModel::getInstance().getGameServerTime(), serverNow + 1);
    EXPECT_EQ(GameSysModel::getInstance().data.FullSpin(), 120);
    EXPECT_EQ(UserSlotModel::getInstance().data.user_spins, 50);
    EXPECT_FALSE(UserSlotModel::getInstance().isShowEnemyView());
    EXPECT_EQ(UserBuildingsModel::getInstance().data.city_id, 1);
    EXPECT_EQ(UserBuildingsModel::getInstance().data.next_spend_a, 20000);
    EXPECT_EQ(UserBuildingsModel::getInstance().getNextBuildingPirce("c", 0), 45000);
    EXPECT_EQ(server.requestCount(), 0u) << "the fixture's own server saw nothing";

    // Later requests carry the player's id and key; the stand-in accepts them.
    EXPECT_TRUE(exchange([](auto cb) { UserModel::getInstance().API_quickmake(engine::Owner::none(), cb); }));
    EXPECT_EQ(UserModel::getInstance().data.quick_make_time, serverNow);
    EXPECT_EQ(confirmAlert(), "");
}

TEST_F(AccountActions, AWrongOrMissingPassKeyGetsTheErrorRowAndTheAlert) {
    struct Case {
        const char* what;
        std::function<void()> tamper;
        const char* text;
    };
    const Case cases[] = {
        {"wrong key",
         [] { ModelHelper::getInstance().setExtHash("pass_key", "0123456789abcdef0123456789abcdef"); },
         standin::GameState::kSessionExpired},
        {"another player's id", [] { ModelHelper::getInstance().setExtHash("user_id", "99"); },
         standin::GameState::kSessionExpired},
        {"no key", [] { ModelHelper::getInstance().setExtHash("pass_key", std::optional<std::string>()); },
         standin::GameState::kNotLoggedIn},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(login());
        const int32_t markBefore = UserModel::getInstance().data.daily_mark;
        c.tamper();
        EXPECT_FALSE(exchange([](auto cb) { UserModel::getInstance().API_DAILY(engine::Owner::none(), cb); }))
            << "no completion";
        EXPECT_EQ(UserModel::getInstance().data.daily_mark, markBefore) << "nothing signed";
        EXPECT_TRUE(GameSysModel::getInstance().isPauseServerUpdate) << "paused while the alert is open";
        EXPECT_EQ(confirmAlert(), c.text);
        EXPECT_FALSE(GameSysModel::getInstance().isPauseServerUpdate) << "its OK resumes the heartbeat";
    }
}

TEST_F(AccountActions, ARequestBeforeLoginIsRefused) {
    EXPECT_FALSE(exchange([](auto cb) { UserModel::getInstance().API_DAILY(engine::Owner::none(), cb); }));
    EXPECT_EQ(confirmAlert(), standin::GameState::kNotLoggedIn);
}

TEST_F(AccountActions, ThePlayerIsFoundByPlatformAndDeviceAndEachLoginIssuesANewKey) {
    ASSERT_TRUE(login("uid-7", "dev-7"));
    const std::string firstKey = *UserSessionModel::getInstance().data.pass_key;
    ASSERT_TRUE(exchange([](auto cb) { UserModel::getInstance().API_DAILY(engine::Owner::none(), cb); }));
    EXPECT_EQ(UserModel::getInstance().data.daily_mark, 1);

    ASSERT_TRUE(login("uid-7", "dev-7"));
    EXPECT_EQ(UserModel::getInstance().data.user_id, 1) << "the same player";
    EXPECT_EQ(UserModel::getInstance().data.daily_mark, 1) << "with its state";
    EXPECT_NE(*UserSessionModel::getInstance().data.pass_key, firstKey);

    ModelHelper::getInstance().setExtHash("pass_key", firstKey);
    EXPECT_FALSE(exchange([](auto cb) { UserModel::getInstance().API_quickmake(engine::Owner::none(), cb); }))
        << "the old key is gone";
    EXPECT_EQ(confirmAlert(), standin::GameState::kSessionExpired);

    ASSERT_TRUE(login("uid-7", "dev-8"));
    EXPECT_EQ(UserModel::getInstance().data.user_id, 2) << "another device, another player";
    ASSERT_TRUE(login("uid-8", "dev-7"));
    EXPECT_EQ(UserModel::getInstance().data.user_id, 3);
}

TEST_F(AccountActions, DailySignInAcrossDays) {
    ASSERT_TRUE(login());
    UserModel& user = UserModel::getInstance();
    struct Step {
        int daysLater;        // since the step before
        const char* error;    // the stand-in's refusal, or null
        int32_t mark;         // the streak's day after the step
        int64_t gold, spins;  // what the step paid
    };
    const Step steps[] = {
        {0, nullptr, 1, 5000, 0},  {0, "今日已签到", 1, 0, 0}, {1, nullptr, 2, 0, 10},
        {2, nullptr, 1, 5000, 0},  // a day missed: the streak starts again
        {1, nullptr, 2, 0, 10},    {1, nullptr, 3, 20000, 0},  {1, nullptr, 4, 0, 20},
        {1, nullptr, 5, 50000, 0}, {1, nullptr, 6, 0, 30},     {1, nullptr, 7, 100000, 50},
        {1, nullptr, 1, 5000, 0},  // after day 7 a new streak
    };
    int n = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE("step " + std::to_string(++n));
        passDays(s.daysLater);
        const int64_t gold = user.data.gold;
        const int64_t spins = UserSlotModel::getInstance().data.user_spins;
        EXPECT_EQ(user.isDailyTaskInToDay(), s.error == nullptr) << "the client's rule agrees";
        const bool done = exchange([&](auto cb) { user.API_DAILY(engine::Owner::none(), cb); });
        EXPECT_EQ(done, s.error == nullptr);
        EXPECT_EQ(confirmAlert(), s.error ? s.error : "");
        EXPECT_EQ(user.data.daily_mark, s.mark);
        EXPECT_EQ(user.data.daily_time_key, GameSysModel::getInstance().getTimeKey("day"));
        EXPECT_EQ(user.data.gold - gold, s.gold);
        EXPECT_EQ(UserSlotModel::getInstance().data.user_spins - spins, s.spins);
        EXPECT_FALSE(user.isDailyTaskInToDay());
        const auto days = user.getDailyInfos("", 0);
        EXPECT_EQ(days.at(s.mark), UserModel::DAY_SIGNED);
        if (s.mark < 7) {
            EXPECT_EQ(days.at(s.mark + 1), UserModel::DAY_LOCKED) << "tomorrow's day";
        }
    }
}

TEST_F(AccountActions, RealNameCheck) {
    ASSERT_TRUE(login());
    UserModel& user = UserModel::getInstance();
    struct Case {
        const char* name;
        const char* number;
        const char* error;
    };
    const Case cases[] = {
        {"", "110101199001011234", "身份信息有误，请重新填写"},
        {"张三", "1101011990", "身份信息有误，请重新填写"},
        {"张三", "11010119900101123Y", "身份信息有误，请重新填写"},
        {"张三", "11010119900101123X", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " / " + c.number);
        const bool done =
            exchange([&](auto cb) { user.API_IdCheck(c.name, c.number, engine::Owner::none(), cb); });
        EXPECT_EQ(done, c.error == nullptr);
        EXPECT_EQ(confirmAlert(), c.error ? c.error : "");
        EXPECT_EQ(user.isIdCheck(), c.error != nullptr);
    }
    EXPECT_EQ(user.data.id_name, "张三");
    EXPECT_EQ(user.data.id_number, "1101**********123X") << "the number comes back masked";
}

TEST_F(AccountActions, TheHeartbeatReachesTheStandinAndAnchorsTheClockAgain) {
    advance(10);
    EXPECT_EQ(apiRequestsSeen(), 0u) << "no heartbeat before login";

    ASSERT_TRUE(login());
    const size_t afterLogin = apiRequestsSeen();
    serverNow += 100;  // the server's clock runs ahead of what the client last heard
    EXPECT_EQ(GameSysModel::getInstance().getGameServerTime(), serverNow - 100 + 1);
    advance(3.1);
    ASSERT_TRUE(finish());
    EXPECT_EQ(apiRequestsSeen(), afterLogin + 1) << "one heartbeat";
    EXPECT_EQ(GameSysModel::getInstance().getGameServerTime(), serverNow + 1) << "its system row was applied";
    EXPECT_EQ(confirmAlert(), "") << "accepted with the session's key";
}

TEST_F(AccountActions, NeitherSideLogsPassKeysOrIdNumbers) {
    GameConfig::isDebug = true;  // every answer is logged
    ASSERT_TRUE(login());
    const std::string number = "110101199001011234";
    ASSERT_TRUE(exchange(
        [&](auto cb) { UserModel::getInstance().API_IdCheck("张三", number, engine::Owner::none(), cb); }));
    advance(3.1);  // a heartbeat with the key
    ASSERT_TRUE(finish());
    const std::string passKey = *UserSessionModel::getInstance().data.pass_key;
    ASSERT_FALSE(log.all().empty());
    EXPECT_EQ(log.all().find(passKey), std::string::npos);
    EXPECT_EQ(log.all().find(number), std::string::npos);
    EXPECT_EQ(standinLogText().find(passKey), std::string::npos);
    EXPECT_EQ(standinLogText().find(number), std::string::npos);
}
