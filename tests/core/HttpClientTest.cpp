#include <gtest/gtest.h>

#include <locale>
#include <sstream>

#include "DeadEndpoint.h"
#include "EngineFixture.h"
#include "LoopbackServer.h"
#include "core/HttpClient.h"

using namespace std::chrono_literals;

namespace {

struct Calls {
    std::vector<std::pair<bool, std::string>> list;
    HttpCallback callback() {
        return [this](bool ok, const std::string& text) { list.emplace_back(ok, text); };
    }
};

std::string repeat(const std::string& unit, size_t n) {
    std::string s;
    for (size_t i = 0; i < n; ++i) s += unit;
    return s;
}

// A locale whose decimal point is a comma, as in much of Europe.
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

const char* kFailure = "失败的网络状态=====>>>>>>=======";

}  // namespace

class HttpClientTest : public EngineFixture {
  protected:
    HttpClient& client() { return HttpClient::getInstance(); }

    // Waits for the first call, then for the request to be gone, so a second call would show.
    void finish(Calls& c) {
        ASSERT_TRUE(runUntil([&] { return !c.list.empty(); })) << "callback never ran";
        ASSERT_TRUE(runUntil([] { return engine::HttpTransport::instance().pending() == 0; }));
        eng().runFrame(0.02);
        ASSERT_EQ(c.list.size(), 1u) << "callback ran more than once";
    }

    LoopbackServer server;
};

TEST(HttpFieldsTest, KeepsInsertionOrderAndRefusesARepeatedName) {
    HttpFields f{{"zeta", 1}, {"alpha", "a"}};
    f.add("mid", 2.5f);
    f.set("alpha", "replaced");  // in its place
    f.set("omega", true);        // at the end
    std::vector<std::string> names;
    for (auto& e : f) names.push_back(e.name);
    EXPECT_EQ(names, (std::vector<std::string>{"zeta", "alpha", "mid", "omega"}));
    EXPECT_EQ(HttpFields::textOf(*f.find("alpha")), "replaced");
    EXPECT_EQ(f.find("missing"), nullptr);

    EXPECT_THROW(f.add("mid", "again"), std::invalid_argument);
    EXPECT_EQ(f.size(), 4u);
    EXPECT_EQ(HttpFields::textOf(*f.find("mid")), "2.5");
    EXPECT_THROW((HttpFields{{"a", 1}, {"a", 2}}), std::invalid_argument);
}

TEST(HttpFieldsTest, TextFormOfEveryKindOfValueIgnoresTheLocale) {
    std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    {
        std::ostringstream check;
        check << 1.5;
        ASSERT_EQ(check.str(), "1,5");  // the locale is in force for stream formatting
    }
    struct Case {
        HttpFields::Value value;
        std::optional<std::string> text;
    };
    const Case cases[] = {
        {HttpFields::Absent{}, std::nullopt},
        {std::string(), ""},
        {"中文 text", "中文 text"},
        {0, "0"},
        {-42, "-42"},
        {int64_t(9007199254740993), "9007199254740993"},
        {false, "False"},
        {true, "True"},
        {1.01f, "1.01"},
        {1.2f, "1.2"},
        {0.1f, "0.1"},
        {100.0f, "100"},
        {-0.5f, "-0.5"},
        {1.01, "1.01"},
        {0.30000000000000004, "0.30000000000000004"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.index());
        EXPECT_EQ(HttpFields::textOf(c.value), c.text);
    }
    std::locale::global(previous);
}

TEST_F(HttpClientTest, PostSendsPresentFieldsInOrderAsText) {
    Calls calls;
    HttpFields fields{{"spin_level", 0},  {"skipped", HttpFields::Absent{}},
                      {"flag", false},    {"name", ""},
                      {"version", 1.01f}, {"text", "a b&c=中"}};
    client().post(server.url("api"), fields, engine::Owner::none(), calls.callback());
    EXPECT_TRUE(calls.list.empty()) << "callback ran inside post";
    finish(calls);
    EXPECT_EQ(calls.list[0], std::make_pair(true, std::string()));

    auto req = server.requests().at(0);
    EXPECT_EQ(req.method, "POST");
    EXPECT_EQ(req.path, "/api");
    EXPECT_FALSE(req.multipart);
    EXPECT_EQ(req.fieldNames(), (std::vector<std::string>{"spin_level", "flag", "name", "version", "text"}));
    EXPECT_EQ(req.field("spin_level"), "0");
    EXPECT_EQ(req.field("flag"), "False");
    EXPECT_EQ(req.field("name"), "");
    EXPECT_EQ(req.field("version"), "1.01");
    EXPECT_EQ(req.field("text"), "a b&c=中");
}

TEST_F(HttpClientTest, AValueOver256CharactersSendsTheWholeFormAsMultipart) {
    struct Case {
        std::string value;
        bool multipart;
    };
    const Case cases[] = {
        {repeat("a", 256), false},
        {repeat("a", 257), true},
        {repeat("城", 256), false},
        {repeat("城", 257), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.size());
        const size_t before = server.requestCount();
        Calls calls;
        client().post(server.url("api"), HttpFields{{"module", "User"}, {"id_name", c.value}, {"level", 7}},
                      engine::Owner::none(), calls.callback());
        finish(calls);
        auto req = server.requests().at(before);
        EXPECT_EQ(req.multipart, c.multipart) << req.contentType;
        EXPECT_EQ(req.fieldNames(), (std::vector<std::string>{"module", "id_name", "level"}));
        EXPECT_EQ(req.field("id_name"), c.value);
        EXPECT_EQ(req.field("level"), "7");
    }
}

TEST_F(HttpClientTest, GetPostsTheFixedBody) {
    server.handle("/", [](const LoopbackServer::Request&, httplib::Response& res) {
        res.set_content(R"({"Code":0})", "application/json");
    });
    Calls calls;
    client().get(server.url("?version=tapcheck"), engine::Owner::none(), calls.callback());
    EXPECT_TRUE(calls.list.empty());
    finish(calls);
    EXPECT_EQ(calls.list[0], std::make_pair(true, std::string(R"({"Code":0})")));
    auto req = server.requests().at(0);
    EXPECT_EQ(req.method, "POST");
    EXPECT_EQ(req.target, "/?version=tapcheck");
    EXPECT_EQ(req.body, "Field Value");
}

TEST_F(HttpClientTest, StatusOtherThan200IsLoggedWithTheAddressAndFails) {
    struct Case {
        int status;
        std::string body;
    };
    const Case cases[] = {{500, "db down"}, {404, ""}, {201, "created"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        log.clear();
        server.handle("/api", [c](const LoopbackServer::Request&, httplib::Response& res) {
            res.status = c.status;
            res.set_content(c.body, "text/plain");
        });
        Calls calls;
        client().post(server.url("api"), HttpFields{{"k", "v"}}, engine::Owner::none(), calls.callback());
        finish(calls);
        EXPECT_EQ(calls.list[0], std::make_pair(false, c.body));
        EXPECT_TRUE(log.containsError("request url=" + server.url("api") + " error:" + c.body)) << log.all();
        EXPECT_FALSE(log.contains(kFailure));
    }
}

TEST_F(HttpClientTest, NoAnswerLogsTheStateAndCallsBackOnceWithEmptyText) {
    client().setLimits({300ms, 2000ms});
    struct Case {
        DeadEndpoint::Kind kind;
        const char* state;
    };
    const Case cases[] = {
        {DeadEndpoint::Kind::Refusing, "Error"},
        {DeadEndpoint::Kind::NeverAccepting, "ConnectionTimedOut"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        log.clear();
        DeadEndpoint dead(c.kind);
        Calls calls;
        client().post(dead.url("api"), HttpFields{{"k", "v"}}, engine::Owner::none(), calls.callback());
        EXPECT_TRUE(calls.list.empty());
        finish(calls);
        EXPECT_EQ(calls.list[0], std::make_pair(false, std::string()));
        EXPECT_EQ(log.count(kFailure), 1u) << log.all();
        EXPECT_TRUE(log.containsError(std::string(kFailure) + c.state)) << log.all();
    }

    // The overall limit ends a request that is taken in but never answered, get() included.
    client().setLimits({300ms, 300ms});
    log.clear();
    DeadEndpoint silent(DeadEndpoint::Kind::NeverAnswering);
    Calls calls;
    client().get(silent.url("?version=tapcheck"), engine::Owner::none(), calls.callback());
    finish(calls);
    EXPECT_EQ(calls.list[0], std::make_pair(false, std::string()));
    EXPECT_TRUE(log.containsError(std::string(kFailure) + "TimedOut")) << log.all();
}

TEST_F(HttpClientTest, InvalidAddressSendsNothingAndFailsAsynchronously) {
    for (const std::string url : {"", "api", "127.0.0.1/api", "ftp://127.0.0.1/x"}) {
        SCOPED_TRACE(url);
        log.clear();
        Calls post, get;
        client().post(url, HttpFields{{"k", "v"}}, engine::Owner::none(), post.callback());
        client().get(url, engine::Owner::none(), get.callback());
        EXPECT_TRUE(post.list.empty());
        EXPECT_TRUE(get.list.empty());
        finish(post);
        finish(get);
        EXPECT_EQ(post.list[0], std::make_pair(false, std::string()));
        EXPECT_EQ(get.list[0], std::make_pair(false, std::string()));
        EXPECT_EQ(log.count(std::string(kFailure) + "Error"), 2u);
    }
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(HttpClientTest, ThrowingCallbackIsLoggedAndNotCalledAgain) {
    server.handle("/api", [](const LoopbackServer::Request&, httplib::Response& res) {
        res.status = 500;
        res.set_content("oops", "text/plain");
    });
    int calls = 0;
    client().post(server.url("api"), HttpFields{}, engine::Owner::none(), [&](bool, const std::string&) {
        ++calls;
        throw std::runtime_error("callback failed");
    });
    ASSERT_TRUE(runUntil([&] { return calls > 0; }));
    ASSERT_TRUE(runUntil([] { return engine::HttpTransport::instance().pending() == 0; }));
    eng().runFrame(0.02);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log.containsError("callback failed"));
    EXPECT_TRUE(log.containsError("HttpClient.decodeResult " + server.url("api")));
}

TEST_F(HttpClientTest, ResetRestoresTheDefaultLimits) {
    client().setLimits({100ms, 200ms, 10});
    eng().reset();
    EXPECT_EQ(client().limits().postConnect, 5000ms);
    EXPECT_EQ(client().limits().total, engine::HttpTransport::kDefaultTotalTimeout);
    EXPECT_EQ(client().limits().replyBytes, HttpClient::kMaxReplyBytes);
}

TEST_F(HttpClientTest, AReplyAboveFourMebibytesFailsWithOneLineNamingTheLimit) {
    // The transport alone would take 32 MiB; no reply of the game comes near 4.
    ASSERT_EQ(HttpClient::kMaxReplyBytes, size_t(4) << 20);
    for (size_t size : {HttpClient::kMaxReplyBytes, HttpClient::kMaxReplyBytes + 1}) {
        SCOPED_TRACE(size);
        log.clear();
        server.handle("/api", [size](const LoopbackServer::Request&, httplib::Response& res) {
            res.set_content(std::string(size, 'x'), "text/plain");
        });
        Calls calls;
        client().post(server.url("api"), {}, engine::Owner::none(), calls.callback());
        finish(calls);
        const bool taken = size == HttpClient::kMaxReplyBytes;
        EXPECT_EQ(calls.list[0].first, taken);
        EXPECT_EQ(calls.list[0].second.size(), taken ? size : 0u);
        EXPECT_EQ(log.count("response body larger than the limit of 4194304 bytes"), taken ? 0u : 1u)
            << log.all();
    }
}
