#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ProtocolFixture.h"
#include "framework/ModelHelper.h"
#include "models/GameSysModel.h"
#include "models/UserModel.h"
#include "models/UserSessionModel.h"

namespace {

std::string row(const std::string& key, const std::string& data) {
    return R"({"action_key":")" + key + R"(","action_data":)" + data + "}";
}

std::string loginReply(int64_t userId, const std::string& sessionJson) {
    return "[" + row("DATA_USER", R"({"user_id":)" + std::to_string(userId) + "}") + "," +
           row("DATA_USER_SESSION", sessionJson) + "]";
}

// The fields that the request builder adds to every request.
bool addedByBuilder(const std::string& name) {
    return name == "module" || name == "action" || name == "user_id" || name == "pass_key" ||
           name == "server_time" || name == "server_imei" || name == "version";
}

class UserModelRequest : public ProtocolFixture {
  protected:
    void SetUp() override {
        ProtocolFixture::SetUp();
        UserModel::getInstance().clearUserData();
        UserSessionModel::getInstance().data = UserSessionVo{};
    }
    void TearDown() override {
        UserModel::getInstance().clearUserData();
        UserSessionModel::getInstance().data = UserSessionVo{};
        ProtocolFixture::TearDown();
    }

    void login(bool is_visual = false) {
        UserModel::getInstance().API_Login("uid-1", "android", "dev-1", "3", "com.reel.city", is_visual,
                                           engine::Owner::none(), [this] { ++loginDone; });
        ASSERT_TRUE(finish());
    }

    int loginDone = 0;
};

}  // namespace

TEST_F(UserModelRequest, EachRequestPostsItsKeyWithItsOwnFields) {
    using Fields = std::vector<std::pair<std::string, std::string>>;
    struct Case {
        std::function<void(std::function<void()>)> send;
        const char* action;
        Fields own;
    };
    UserModel& user = UserModel::getInstance();
    const Case cases[] = {
        {[&](auto cb) {
             user.API_Login("uid-1", "android", "dev-1", "3", "com.reel.city", true, engine::Owner::none(),
                            cb);
         },
         "login",
         {{"platform_uid", "uid-1"},
          {"device_type", "android"},
          {"device_id", "dev-1"},
          {"channel_id", "3"},
          {"package_name", "com.reel.city"},
          {"is_visual", "1"}}},
        {[&](auto cb) { user.API_Login("", "", "", "", "", false, engine::Owner::none(), cb); },
         "login",
         {{"platform_uid", ""},
          {"device_type", ""},
          {"device_id", ""},
          {"channel_id", ""},
          {"package_name", ""},
          {"is_visual", "0"}}},
        {[&](auto cb) { user.API_DAILY(engine::Owner::none(), cb); }, "daily_sign", {}},
        {[&](auto cb) { user.API_IdCheck("张三", "110101199001011234", engine::Owner::none(), cb); },
         "id_valide",
         {{"id_name", "张三"}, {"id_number", "110101199001011234"}}},
        {[&](auto cb) { user.API_ADData(engine::Owner::none(), cb); }, "ad_data", {}},
        {[&](auto cb) { user.API_quickmake(engine::Owner::none(), cb); }, "quick_make", {}},
    };
    size_t seen = 0;
    for (const Case& c : cases) {
        int done = 0;
        c.send([&] { ++done; });
        ASSERT_TRUE(finish());
        EXPECT_EQ(done, 1) << c.action;
        ASSERT_EQ(server.requestCount(), ++seen);
        const auto req = server.requests().back();
        EXPECT_EQ(req.path, "/api");
        EXPECT_EQ(req.field("module"), "User") << c.action;
        EXPECT_EQ(req.field("action"), c.action);
        Fields own;
        for (const auto& f : req.fields)
            if (!addedByBuilder(f.name)) own.emplace_back(f.name, f.value);
        EXPECT_EQ(own, c.own) << c.action;
    }
}

TEST_F(UserModelRequest, LoginMakesTheIdAndPassKeyExtraFieldsOfEveryLaterRequest) {
    UserModel& user = UserModel::getInstance();
    user.API_ADData(engine::Owner::none(), [] {});
    ASSERT_TRUE(finish());
    EXPECT_FALSE(server.requests().back().field("user_id")) << "none before login";
    EXPECT_FALSE(server.requests().back().field("pass_key"));

    answer(loginReply(42, R"({"pass_key":"pk-one","user_id":42})"));
    login();
    EXPECT_EQ(loginDone, 1);
    EXPECT_FALSE(server.requests().back().field("pass_key")) << "the login itself carries none";

    answer("[]");
    user.API_DAILY(engine::Owner::none(), [] {});
    ASSERT_TRUE(finish());
    EXPECT_EQ(server.requests().back().field("user_id"), "42");
    EXPECT_EQ(server.requests().back().field("pass_key"), "pk-one");

    // A second login replaces both values; each field is sent once.
    answer(loginReply(43, R"({"pass_key":"pk-two"})"));
    login();
    answer("[]");
    user.API_quickmake(engine::Owner::none(), [] {});
    ASSERT_TRUE(finish());
    const auto req = server.requests().back();
    EXPECT_EQ(req.field("user_id"), "43");
    EXPECT_EQ(req.field("pass_key"), "pk-two");
    const auto names = req.fieldNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "user_id"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "pass_key"), 1);
}

TEST_F(UserModelRequest, AnAbsentPassKeySendsNoPassKeyField) {
    answer(loginReply(7, R"({"user_name":"ann"})"));
    login();
    EXPECT_EQ(loginDone, 1);
    answer("[]");
    UserModel::getInstance().API_DAILY(engine::Owner::none(), [] {});
    ASSERT_TRUE(finish());
    EXPECT_EQ(server.requests().back().field("user_id"), "7");
    EXPECT_FALSE(server.requests().back().field("pass_key"));
}

TEST_F(UserModelRequest, AFailedOrRefusedLoginSetsNothingAndRunsNoCompletion) {
    struct Case {
        const char* what;
        std::string body;
        int status;
    };
    const Case cases[] = {
        {"server failure", "oops", 500},
        {"error row",
         "[" + row("DATA_USER", R"({"user_id":5})") + "," + row("error_msg", R"("封号")") + "," +
             row("DATA_USER_SESSION", R"({"pass_key":"pk"})") + "]",
         200},
    };
    for (const Case& c : cases) {
        answer(c.body, c.status);
        login();
        EXPECT_EQ(loginDone, 0) << c.what;
        ASSERT_TRUE(ModelHelper::getInstance()._extHash) << c.what;
        EXPECT_FALSE(ModelHelper::getInstance()._extHash->contains("user_id")) << c.what;
        EXPECT_FALSE(ModelHelper::getInstance()._extHash->contains("pass_key")) << c.what;
        GameSysModel::getInstance().ContinueServerUpdate();
    }
}

TEST_F(UserModelRequest, ACompletionIsRequired) {
    EXPECT_THROW(
        UserModel::getInstance().API_Login("u", "d", "i", "c", "p", false, engine::Owner::none(), nullptr),
        std::invalid_argument);
    EXPECT_THROW(UserModel::getInstance().API_DAILY(engine::Owner::none(), nullptr), std::invalid_argument);
    EXPECT_EQ(server.requestCount(), 0u);
}
