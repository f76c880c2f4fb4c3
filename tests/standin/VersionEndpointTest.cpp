#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "core/HttpClient.h"
#include "engine/Json.h"
#include "standin/Server.h"

using engine::Json;

namespace {

// The keys the client's version object is filled from, in the data file's order.
const std::vector<std::string> kVersionKeys = {
    "Code",
    "GameServer",
    "ResServer",
    "Env",
    "Msg",
    "new_version",
    "hot_update",
    "self_verisonconfig",
    "need_apk",
    "down_url",
    "down_path",
    "package_name",
    "msg_version",
    "customer_protocol_name",
    "customer_protocol",
    "customer_secret_protocol_name",
    "customer_secret_protocol",
};

struct Reply {
    bool done = false;
    bool ok = false;
    std::string text;
};

}  // namespace

class StandinVersionTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        std::string error;
        server = standin::Server::create(standin::Options{}, error);
        ASSERT_TRUE(server) << error;
        server->setLog([this](const std::string& line) {
            std::lock_guard lock(logMutex);
            requestLog.push_back(line);
        });
        ASSERT_GT(server->start(0), 0);
    }

    Reply get(const std::string& url) {
        Reply r;
        HttpClient::getInstance().get(url, engine::Owner::none(), [&](bool ok, const std::string& text) {
            r = {true, ok, text};
        });
        EXPECT_TRUE(runUntil([&] { return r.done; }));
        return r;
    }

    bool logged(const std::string& line) {
        std::lock_guard lock(logMutex);
        return std::find(requestLog.begin(), requestLog.end(), line) != requestLog.end();
    }

    std::mutex logMutex;
    std::vector<std::string> requestLog;
    // Declared after the log it writes to, so it stops (and its threads stop logging)
    // before the log goes.
    std::unique_ptr<standin::Server> server;
};

TEST_F(StandinVersionTest, AnswersEveryVersionWithTheFullConfiguration) {
    for (const std::string version : {"tapcheck", "DEVLOPER", "1.01", "1.2"}) {
        SCOPED_TRACE(version);
        Reply r = get(server->baseUrl() + "?version=" + version);
        ASSERT_TRUE(r.ok) << r.text;
        Json j = Json::parse(r.text, nullptr, false);
        ASSERT_TRUE(j.is_object()) << r.text;
        std::vector<std::string> keys;
        for (auto& [k, v] : j.items()) keys.push_back(k);
        EXPECT_EQ(keys, kVersionKeys);
        EXPECT_EQ(j["customer_protocol_name"], "用户协议");
        EXPECT_EQ(j["customer_secret_protocol_name"], "隐私协议");
        EXPECT_GT(j["customer_protocol"].get<std::string>().size(), 50u);
        EXPECT_GT(j["customer_secret_protocol"].get<std::string>().size(), 50u);
        EXPECT_EQ(j["GameServer"], server->baseUrl());
        EXPECT_TRUE(j["Code"].is_number_integer());
        EXPECT_TRUE(j["new_version"].is_number());
        EXPECT_TRUE(logged("version \"" + version + "\" asked with body \"Field Value\""));
        // The server writes this line once the answer is on its way, maybe after it arrived.
        EXPECT_TRUE(runUntil([&] { return logged("POST /?version=" + version + " -> 200"); }));
    }
}

TEST_F(StandinVersionTest, SecretsPostedToTheVersionRequestStayOutOfTheLog) {
    engine::HttpRequest req;
    req.url = server->baseUrl() + "?version=tapcheck";
    req.form = {{"pass_key", "k3ysecret"}, {"id_number", "110101199001011234"}, {"Field", "Value"}};
    std::optional<engine::HttpResponse> got;
    engine::HttpTransport::instance().post(req, engine::Owner::none(),
                                           [&](const engine::HttpResponse& r) { got = r; });
    ASSERT_TRUE(runUntil([&] { return got.has_value(); }));
    EXPECT_EQ(got->status, 200);
    EXPECT_TRUE(runUntil([&] { return logged("POST /?version=tapcheck -> 200"); }));
    EXPECT_TRUE(logged("version \"tapcheck\" asked with body \"pass_key=***&id_number=***&Field=Value\""));
    for (const char* secret : {"k3ysecret", "110101199001011234"}) {
        std::lock_guard lock(logMutex);
        for (const std::string& line : requestLog) EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
}

TEST_F(StandinVersionTest, RefusesRequestsItDoesNotServe) {
    struct Case {
        const char* name;
        std::string path;
        std::vector<std::pair<std::string, std::string>> form;
        int status;
    };
    const Case cases[] = {
        {"no version", "/", {}, 400},
        {"empty version", "/?version=", {}, 400},
        {"version only in the body", "/", {{"version", "tapcheck"}}, 400},
        {"unknown path", "/elsewhere?version=tapcheck", {}, 404},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::HttpRequest req;
        req.url = "http://127.0.0.1:" + std::to_string(server->port()) + c.path;
        req.form = c.form;
        std::optional<engine::HttpResponse> got;
        engine::HttpTransport::instance().post(req, engine::Owner::none(),
                                               [&](const engine::HttpResponse& r) { got = r; });
        ASSERT_TRUE(runUntil([&] { return got.has_value(); }));
        EXPECT_EQ(got->state, engine::HttpState::Completed);
        EXPECT_EQ(got->status, c.status);
    }
    httplib::Client plain("127.0.0.1", server->port());
    auto res = plain.Get("/?version=tapcheck");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 404);
}
