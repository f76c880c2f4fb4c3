#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProtocolFixture.h"
#include "WindowInput.h"
#include "core/CoreComponents.h"
#include "core/GameEnv.h"
#include "framework/ModelHelper.h"
#include "framework/ModuleHelper.h"
#include "framework/ModuleManager.h"
#include "models/GameSysModel.h"
#include "models/UserModel.h"
#include "models/UserSessionModel.h"

namespace {

std::string row(const std::string& key, const std::string& data) {
    return R"({"action_key":")" + key + R"(","action_data":)" + data + "}";
}

// The heartbeat as the game runs it: "GAME_FixedUpdate" from the environment object, and the
// countdown reset as the before-send hook of every request. Every request's key is recorded
// with the game time at which it was sent.
class Heartbeat : public ProtocolFixture {
  protected:
    struct Sent {
        std::string key;
        double at;
    };

    void SetUp() override {
        ProtocolFixture::SetUp();
        registerCoreComponents();
        ModuleHelper::getInstance().initModule();
        engine::GameObject::create("GameEnv")->addComponent<GameEnv>();
        UserModel::getInstance().clearUserData();
        UserSessionModel::getInstance().data = UserSessionVo{};
        GameSysModel& sys = GameSysModel::getInstance();
        sys.update_second = 3.0f;
        sys.isRunServerUpdate = true;
        sys.isPauseServerUpdate = false;

        ModelHelper& helper = ModelHelper::getInstance();
        helper._sendBeforeAction = [hook = helper._sendBeforeAction] {
            hook();
            GameSysModel::getInstance().resetSecond();
        };
        helper._sendAfterAction = [this](const std::string& key) { sent.push_back({key, eng().time()}); };
    }
    void TearDown() override {
        UserModel::getInstance().clearUserData();
        GameSysModel::getInstance().isRunServerUpdate = true;
        GameSysModel::getInstance().isPauseServerUpdate = false;
        ProtocolFixture::TearDown();
    }

    void login(int64_t userId) {
        answer("[" + row("DATA_USER", R"({"user_id":)" + std::to_string(userId) + "}") + "," +
               row("DATA_USER_SESSION", R"({"pass_key":"pk"})") + "]");
        UserModel::getInstance().API_Login("uid", "android", "dev", "1", "pkg", false, engine::Owner::none(),
                                           [] {});
        ASSERT_TRUE(finish());
        answer("[]");
    }

    // Game times at which heartbeats were sent.
    std::vector<double> heartbeats() const {
        std::vector<double> out;
        for (const Sent& s : sent)
            if (s.key == "Service/update") out.push_back(s.at);
        return out;
    }

    std::vector<Sent> sent;
};

}  // namespace

TEST_F(Heartbeat, NoneBeforeLoginOrWhileThePlayerIdIsBelowOne) {
    advance(10);
    EXPECT_TRUE(heartbeats().empty()) << "no player yet";
    EXPECT_TRUE(sent.empty());
    EXPECT_GT(GameSysModel::getInstance().update_second, 0.0f)
        << "a skipped heartbeat restarts the countdown";

    login(0);
    advance(10);
    EXPECT_TRUE(heartbeats().empty()) << "a login that gave no id";
    login(-4);
    advance(10);
    EXPECT_TRUE(heartbeats().empty());
}

TEST_F(Heartbeat, SentAfterThreeIdleSecondsThenEveryThreeSeconds) {
    login(42);
    const double start = eng().time();
    advance(2.96);
    EXPECT_TRUE(heartbeats().empty()) << "the login itself restarted the countdown";
    advance(0.08);
    ASSERT_EQ(heartbeats().size(), 1u);
    advance(6.1);
    const auto beats = heartbeats();
    ASSERT_EQ(beats.size(), 3u);
    EXPECT_NEAR(beats[0] - start, 3.0, 0.03);
    EXPECT_NEAR(beats[1] - beats[0], 3.0, 0.03);
    EXPECT_NEAR(beats[2] - beats[1], 3.0, 0.03);

    ASSERT_TRUE(finish());
    size_t updates = 0;
    for (const auto& req : server.requests()) {
        if (req.field("module") != "Service") continue;
        ++updates;
        EXPECT_EQ(req.field("action"), "update");
        EXPECT_EQ(req.field("user_id"), "42") << "the heartbeat carries the extra fields";
        EXPECT_EQ(req.field("pass_key"), "pk");
    }
    EXPECT_EQ(updates, 3u) << "each heartbeat reached the server";
}

TEST_F(Heartbeat, AnyRequestPostponesTheNextOne) {
    login(42);
    advance(3.04);
    ASSERT_EQ(heartbeats().size(), 1u);
    advance(2.0);
    UserModel::getInstance().API_DAILY(engine::Owner::none(), [] {});
    const double request = eng().time();
    advance(2.96);
    EXPECT_EQ(heartbeats().size(), 1u) << "3 s count from the request, not from the heartbeat";
    advance(0.08);
    ASSERT_EQ(heartbeats().size(), 2u);
    EXPECT_NEAR(heartbeats()[1] - request, 3.0, 0.03);
}

TEST_F(Heartbeat, PausedWhileAnErrorAlertIsOpenAndResumedByItsOk) {
    login(42);
    answer("[" + row("error_msg", R"("服务器维护中")") + "]");
    UserModel::getInstance().API_DAILY(engine::Owner::none(), [] {});
    ASSERT_TRUE(finish());
    answer("[]");
    ASSERT_TRUE(ModuleManager::GetWindow(WinEnum::Game_Public_AlertView)) << "the alert is open";
    EXPECT_TRUE(GameSysModel::getInstance().isPauseServerUpdate);

    advance(12);
    EXPECT_TRUE(heartbeats().empty()) << "none while the alert is open";

    ASSERT_TRUE(WindowInput::click(WinEnum::Game_Public_AlertView, "bg/btn_ok"));
    EXPECT_FALSE(GameSysModel::getInstance().isPauseServerUpdate);
    const double resumed = eng().time();
    advance(3.04);
    ASSERT_EQ(heartbeats().size(), 1u) << "the next one within 3 s of the OK";
    EXPECT_LE(heartbeats()[0] - resumed, 3.03);
}

TEST_F(Heartbeat, StoppedCountdownResumesWhereItStopped) {
    login(42);
    advance(1.0);
    GameSysModel::getInstance().closeRunServerUpdate();
    const float left = GameSysModel::getInstance().update_second;
    advance(10);
    EXPECT_TRUE(heartbeats().empty());
    EXPECT_FLOAT_EQ(GameSysModel::getInstance().update_second, left);
    GameSysModel::getInstance().startRunServerUpdate();
    advance(1.96);
    EXPECT_TRUE(heartbeats().empty());
    advance(0.08);
    EXPECT_EQ(heartbeats().size(), 1u);
}
