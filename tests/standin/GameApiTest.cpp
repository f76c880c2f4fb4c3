#include <gtest/gtest.h>

#include <fstream>
#include <mutex>
#include <stdexcept>

#include "ProtocolFixture.h"
#include "framework/ModelEventManager.h"
#include "framework/ModelHelper.h"
#include "framework/RequestBuilder.h"
#include "standin/Server.h"

using engine::Json;

class StandinGameApiTest : public ProtocolFixture {
  protected:
    void SetUp() override {
        ProtocolFixture::SetUp();
        const auto settings = dir.path() / "settings.json";
        std::ofstream(settings) << R"({"sign_key":")" << kSignKey << R"(","sign_suffix":")" << kSignSuffix
                                << R"("})";
        standin::Options options;
        options.settingsFile = settings;
        std::string error;
        standin = standin::Server::create(options, error);
        ASSERT_TRUE(standin) << error;
        standin->setLog([](const std::string&) {});
        standin->api().actions().add(
            "Test", "echo", [this](const standin::ApiForm& form, standin::ApiReply& reply) {
                std::lock_guard lock(mutex);
                seen.push_back(form);
                reply.add("DATA_STANDIN_ECHO", {{"spin_level", form.text("spin_level")}});
            });
        standin->api().actions().add("Test", "fail", [](const standin::ApiForm&, standin::ApiReply&) {
            throw std::runtime_error("no such player");
        });
        ASSERT_GT(standin->start(0), 0);
        ModelHelper::getInstance().baseUrl = standin->baseUrl();
        ModelEventManager::AddEventListener("DATA_STANDIN_ECHO", echoListener);
    }
    void TearDown() override {
        ModelEventManager::RemoveEventListner("DATA_STANDIN_ECHO", echoListener);
        standin.reset();
        ProtocolFixture::TearDown();
    }

    // Sends through the client's request builder; returns whether the completion ran.
    bool send(const std::string& key, HttpFields datas) {
        bool done = false;
        RequestBuilder::request(key, datas, engine::Owner::none(), [&] { done = true; });
        EXPECT_TRUE(finish());
        return done;
    }

    std::vector<standin::ApiForm> seenForms() {
        std::lock_guard lock(mutex);
        return seen;
    }

    // A form signed as the client signs it, without the fields that the test leaves out.
    static httplib::Params signedForm(const std::string& nonce, httplib::Params extra) {
        extra.emplace("server_time", nonce);
        extra.emplace("server_imei", expectedSignature(nonce));
        return extra;
    }

    TempDir dir;
    std::unique_ptr<standin::Server> standin;
    std::mutex mutex;
    std::vector<standin::ApiForm> seen;
    std::vector<Json> echoes;
    ModelEventManager::RowListener echoListener{engine::Owner::none(),
                                                [this](const Json& data) { echoes.push_back(data); }};
};

TEST_F(StandinGameApiTest, SignedClientRequestsReachTheirActionAndTheRowsReachTheModels) {
    ModelHelper::getInstance().setExtHash("user_id", int64_t{42});
    struct Case {
        const char* what;
        std::string note;
    };
    for (const Case& c : {Case{"URL-encoded", "short & sweet"}, Case{"multipart", std::string(400, 'x')}}) {
        SCOPED_TRACE(c.what);
        echoes.clear();
        EXPECT_TRUE(send("Test/echo", {{"spin_level", 3}, {"note", c.note}}));
        ASSERT_EQ(echoes.size(), 1u);
        EXPECT_EQ(echoes[0], (Json{{"spin_level", "3"}}));
        const standin::ApiForm form = seenForms().back();
        EXPECT_EQ(form.field("module"), "Test");
        EXPECT_EQ(form.field("action"), "echo");
        EXPECT_EQ(form.field("user_id"), "42");
        EXPECT_EQ(form.field("note"), c.note);
        EXPECT_EQ(form.field("version"), "1.01");
    }
}

TEST_F(StandinGameApiTest, AClientWithAnotherKeyIsRefused) {
    Settings::current().sign_key = "AAAAAAAAAAAAAAAA";
    EXPECT_FALSE(send("Test/echo", {{"spin_level", 3}}));
    EXPECT_TRUE(seenForms().empty()) << "the action did not run";
    EXPECT_EQ(netErrors, 1);
    EXPECT_TRUE(log.containsError("error:bad signature"));
}

TEST_F(StandinGameApiTest, UnknownAndFailingActionsThroughTheClient) {
    EXPECT_FALSE(send("Slot/nope", {}));
    ASSERT_EQ(errorRows.size(), 1u);
    EXPECT_EQ(errorRows[0]["action_data"], "unknown action \"Slot/nope\"");

    EXPECT_FALSE(send("Test/fail", {}));
    EXPECT_EQ(netErrors, 1) << "an action that throws answers 500";
    EXPECT_TRUE(log.containsError("action failed: no such player"));
}

TEST_F(StandinGameApiTest, TheSignatureAndTheRouteOfRawForms) {
    const std::string nonce = "0f8fad5b-d9cb-469f-a165-70867728950e";
    const std::string other = "7c9e6679-7425-40de-944b-e07fc1f90ae7";
    struct Case {
        const char* what;
        std::string target;
        httplib::Params form;
        int status;
        std::string body;
    };
    auto lower = [](std::string s) {
        for (char& ch : s) ch = char(std::tolower(static_cast<unsigned char>(ch)));
        return s;
    };
    const Case cases[] = {
        {"no nonce",
         "/api",
         {{"module", "Test"}, {"action", "echo"}, {"server_imei", expectedSignature(nonce)}},
         403,
         "bad signature"},
        {"no signature",
         "/api",
         {{"module", "Test"}, {"action", "echo"}, {"server_time", nonce}},
         403,
         "bad signature"},
        {"the signature of another nonce",
         "/api",
         {{"module", "Test"},
          {"action", "echo"},
          {"server_time", nonce},
          {"server_imei", expectedSignature(other)}},
         403,
         "bad signature"},
        {"a lower-case signature",
         "/api",
         {{"module", "Test"},
          {"action", "echo"},
          {"server_time", nonce},
          {"server_imei", lower(expectedSignature(nonce))}},
         403,
         "bad signature"},
        // Found by the form fuzz target: a multipart body whose last part ran on after the
        // signature; only the whole text counts.
        {"a signature with more after it",
         "/api",
         {{"module", "Test"},
          {"action", "echo"},
          {"server_time", nonce},
          {"server_imei", expectedSignature(nonce) + "\r\nu-f-\x03ick_make"}},
         403,
         "bad signature"},
        {"signed in the query only",
         "/api?server_time=" + nonce + "&server_imei=" + expectedSignature(nonce),
         {{"module", "Test"}, {"action", "echo"}},
         403,
         "bad signature"},
        {"no module or action", "/api", signedForm(nonce, {}), 200,
         R"([{"action_key":"error_msg","action_data":"request without module and action"}])"},
        {"unknown action", "/api", signedForm(nonce, {{"module", "Nope"}, {"action", "x"}}), 200,
         R"([{"action_key":"error_msg","action_data":"unknown action \"Nope/x\""}])"},
        // Found by the form fuzz target: a name that is no UTF-8 once made the answer 500.
        {"a module that is no UTF-8", "/api",
         signedForm(nonce, {{"module",
                             "U\xc4"
                             "er"},
                            {"action", "x"}}),
         200,
         "[{\"action_key\":\"error_msg\",\"action_data\":\"unknown action \\\"U\xef\xbf\xbd"
         "er/x\\\"\"}]"},
        {"a known action", "/api",
         signedForm(nonce, {{"module", "Test"}, {"action", "echo"}, {"spin_level", "9"}}), 200,
         R"([{"action_key":"DATA_STANDIN_ECHO","action_data":{"spin_level":"9"}}])"},
    };
    httplib::Client client("127.0.0.1", standin->port());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto res = client.Post(c.target.c_str(), c.form);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, c.status);
        EXPECT_EQ(res->body, c.body);
    }
    auto get = client.Get("/api");
    ASSERT_TRUE(get);
    EXPECT_EQ(get->status, 404) << "the API takes POST only";
}

TEST(StandinActionRegistryTest, OneActionPerNameAndNoneForOthers) {
    standin::ActionRegistry registry;
    int ran = 0;
    registry.add("User", "login", [&](const standin::ApiForm&, standin::ApiReply&) { ++ran; });
    EXPECT_THROW(registry.add("User", "login", [](const standin::ApiForm&, standin::ApiReply&) {}),
                 std::logic_error);
    EXPECT_THROW(registry.add("User", "info", nullptr), std::logic_error);
    EXPECT_EQ(registry.find("User", "info"), nullptr);
    EXPECT_EQ(registry.find("user", "login"), nullptr) << "names are exact";
    EXPECT_EQ(registry.find("User/login", ""), nullptr) << "module and action are kept apart";
    const auto* login = registry.find("User", "login");
    ASSERT_NE(login, nullptr);
    standin::ApiReply reply;
    (*login)(standin::ApiForm{}, reply);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(registry.size(), 1u);
}

TEST(StandinServerSigningTest, SettingsWithoutTheSigningTextsStopTheStart) {
    TempDir dir;
    std::ofstream(dir.path() / "settings.json") << R"({"server":"http://127.0.0.1:1/"})";
    standin::Options options;
    options.settingsFile = dir.path() / "settings.json";
    std::string error;
    EXPECT_EQ(standin::Server::create(options, error), nullptr);
    EXPECT_NE(error.find("has no \"sign_key\" or \"sign_suffix\""), std::string::npos) << error;
}
