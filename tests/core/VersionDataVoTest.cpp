/*
 * Checks how VersionDataVo fills its properties from a JSON object and what its derived getters
 * return. initData goes through the keys in turn: a key it does not know is logged and skipped,
 * while a value that cannot be converted throws std::invalid_argument and leaves the earlier
 * properties filled. The getters then put defaults in place of some missing or empty texts.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "core/Settings.h"
#include "core/VersionDataVo.h"

using engine::Json;

class VersionDataVoTest : public EngineFixture {};

TEST_F(VersionDataVoTest, FillsEveryPropertyByExactNameFromTextsAndNumbers) {
    VersionDataVo vo;
    // The value kinds are mixed on purpose: numbers arrive as text ("7" for Code) and texts as a
    // number or a bool, so both directions of conversion are covered.
    vo.initData(Json::parse(R"({
        "Code": "7", "GameServer": "http://127.0.0.1:9/", "ResServer": 12, "Env": "prod", "Msg": true,
        "new_version": "1.5", "hot_update": "1", "self_verisonconfig": "", "need_apk": "0",
        "down_url": "u", "down_path": "p", "package_name": "n", "msg_version": 2,
        "customer_protocol_name": "用户协议", "customer_protocol": "正文",
        "customer_secret_protocol_name": "隐私协议", "customer_secret_protocol": "隐私正文"
    })"));
    EXPECT_EQ(vo.Code, 7);
    EXPECT_EQ(vo.GameServer, "http://127.0.0.1:9/");
    EXPECT_EQ(vo.ResServer, "12");  // a number's decimal text
    EXPECT_EQ(vo.Msg, "True");
    EXPECT_FLOAT_EQ(vo.new_version, 1.5f);
    EXPECT_FLOAT_EQ(vo.msg_version, 2.f);
    EXPECT_EQ(vo.self_verisonconfig, "");
    EXPECT_EQ(vo.customer_protocol_name, "用户协议");
    EXPECT_EQ(vo.customer_secret_protocol, "隐私正文");
    // Each key above has a property, so none may be reported as unknown.
    EXPECT_FALSE(log.contains("unset field:"));
}

TEST_F(VersionDataVoTest, AKeyWithoutAPropertyIsLoggedAndSkipped) {
    VersionDataVo vo;
    // "code" comes before "Code" and differs only in case. It must not set the property, so Code
    // ends as 3.
    vo.initData(Json::parse(R"({"extra": 1, "Env": "a", "code": 5, "Code": 3})"));
    EXPECT_EQ(vo.Env, "a");
    EXPECT_EQ(vo.Code, 3);
    EXPECT_EQ(log.count("unset field:extra"), 1u);
    EXPECT_EQ(log.count("unset field:code"), 1u);  // names are matched exactly
    EXPECT_TRUE(log.containsError("unset field:extra"));
}

TEST_F(VersionDataVoTest, AValueThatDoesNotFitStopsTheFillKeepingWhatCameBefore) {
    struct Case {
        const char* json;
    };
    // Code takes whole numbers in the int range, so 1.5, "1.5" and 3000000000 (above 2147483647)
    // are refused, as are null and true. The last two rows name derived getters: they can be read
    // but not filled, and unlike an unknown key they stop the fill.
    const Case cases[] = {
        {R"({"Env": "kept", "Code": "abc", "Msg": "never"})"},
        {R"({"Env": "kept", "Code": null, "Msg": "never"})"},
        {R"({"Env": "kept", "Code": 1.5, "Msg": "never"})"},
        {R"({"Env": "kept", "Code": "1.5", "Msg": "never"})"},
        {R"({"Env": "kept", "Code": 3000000000, "Msg": "never"})"},
        {R"({"Env": "kept", "Code": true, "Msg": "never"})"},
        {R"({"Env": "kept", "new_version": "fast", "Msg": "never"})"},
        {R"({"Env": "kept", "new_version": null, "Msg": "never"})"},
        {R"({"Env": "kept", "customer_protocol": null, "Msg": "never"})"},
        {R"({"Env": "kept", "game_server": "x", "Msg": "never"})"},
        {R"({"Env": "kept", "CustomerProtocolName": "x", "Msg": "never"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        VersionDataVo vo;
        EXPECT_THROW(vo.initData(Json::parse(c.json)), std::invalid_argument);
        // Env stands first and Msg last in each row, so these checks rely on the keys being taken
        // in the order of the document. In alphabetical order Code would fail before Env was set.
        EXPECT_EQ(vo.Env, "kept");
        EXPECT_FALSE(vo.Msg.has_value());
        EXPECT_EQ(vo.Code, 0);
    }
}

TEST_F(VersionDataVoTest, OnlyAJsonObjectFills) {
    for (const char* json : {"[]", "[{\"Env\":\"x\"}]", "5", "\"text\"", "null"}) {
        SCOPED_TRACE(json);
        VersionDataVo vo;
        EXPECT_THROW(vo.initData(Json::parse(json)), std::invalid_argument);
    }
    VersionDataVo empty;
    // An object without keys is valid and leaves the optional texts unset, which is different from
    // empty.
    empty.initData(Json::object());
    EXPECT_FALSE(empty.customer_protocol_name.has_value());
}

TEST_F(VersionDataVoTest, DerivedPropertiesFallBackToTheirDefaults) {
    // The current settings are shared by the whole process, so they are copied here and put back
    // at the end for the tests that follow.
    const Settings saved = Settings::current();
    Settings::current().server = "http://127.0.0.1:8600/";
    VersionDataVo vo;
    EXPECT_EQ(vo.game_server(), "http://127.0.0.1:8600/");
    // An empty address counts as none and falls back to the server of the settings.
    vo.GameServer = "";
    EXPECT_EQ(vo.game_server(), "http://127.0.0.1:8600/");
    vo.GameServer = "http://127.0.0.1:9/";
    EXPECT_EQ(vo.game_server(), "http://127.0.0.1:9/");

    EXPECT_FALSE(vo.CustomerProtocolName().has_value());  // absent stays absent
    // Here empty and absent differ: an empty name gives the default title, an absent one stays
    // without a value.
    vo.customer_protocol_name = "";
    vo.customer_secret_protocol_name = "";
    EXPECT_EQ(vo.CustomerProtocolName(), "用户协议");
    EXPECT_EQ(vo.CustomerSecretProtocolName(), "隐私协议");
    vo.customer_protocol_name = "服务条款";
    EXPECT_EQ(vo.CustomerProtocolName(), "服务条款");
    vo.customer_protocol = "正文";
    EXPECT_EQ(vo.CustomerProtocol(), "正文");
    Settings::current() = saved;
}
