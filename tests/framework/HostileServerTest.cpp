// A game server that misbehaves on purpose, on a real loopback socket: the client keeps
// running its frames, ends the request within its total time limit, logs one line that names
// the fault, and keeps the state it had.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "ProtocolFixture.h"
#include "core/CoreComponents.h"
#include "core/GameEnv.h"
#include "core/HttpClient.h"
#include "engine/http/HttpTransport.h"
#include "framework/ModelHelper.h"
#include "framework/ModuleHelper.h"
#include "framework/ModuleManager.h"
#include "models/UserModel.h"
#include "screens/AlertWindowView.h"

using namespace std::chrono_literals;

namespace {

// Splices data in as raw text without parsing it, so a case can pass malformed JSON or stray
// bytes. With {"gold":5} it gives [{"action_key":"DATA_USER","action_data":{"gold":5}}].
std::string userRow(const std::string& data) {
    return R"([{"action_key":"DATA_USER","action_data":)" + data + "}]";
}

// The state to be kept. The bad replies carry another gold value or none, so gold still being 100
// afterwards shows that nothing of them was applied.
const char* kGood = R"({"user_id":7,"gold":100,"user_name":"玩家7"})";

}  // namespace

class HostileServerTest : public ProtocolFixture {
  protected:
    // The models must be listening before a reply arrives, or a DATA_USER row would reach nobody.
    // UserModel is a singleton, so its data is put back to a default UserVo here.
    void SetUp() override {
        ProtocolFixture::SetUp();
        ModelHelper::getInstance().initModeListen();
        UserModel::getInstance().data = UserVo{};
        // Short enough for a trickle to run out within the test, as long as the game's own.
        HttpClient::getInstance().setLimits({5000ms, kTotal, HttpClient::kMaxReplyBytes});
    }
    // Raised before the base teardown, so that a trickle still sleeping on the server's side gives
    // up at its next 100 ms check.
    void TearDown() override {
        stopTrickle = true;
        ProtocolFixture::TearDown();
    }

    // The player's record as a good reply left it.
    void playerKnown() {
        answer(userRow(kGood));
        bool done = false;
        UserModel::getInstance().API_quickmake(engine::Owner::none(), [&] { done = true; });
        ASSERT_TRUE(finish());
        ASSERT_TRUE(done);
        ASSERT_EQ(UserModel::getInstance().data.gold, 100);
    }

    struct Outcome {
        int completions = 0;
        uint64_t frames = 0;  // frames run while the request was in flight
        std::chrono::milliseconds took{0};
    };

    // Sends one request and runs frames of 20 ms of game time until it has ended.
    Outcome exchange() {
        // The frame count and the clock are read before the request is sent, so both figures cover
        // the whole flight. The wait is an EXPECT because gtest's ASSERT macros cannot be used in
        // a function that returns a value.
        Outcome out;
        const uint64_t framesBefore = eng().frameCount();
        const auto start = std::chrono::steady_clock::now();
        UserModel::getInstance().API_quickmake(engine::Owner::none(), [&] { ++out.completions; });
        EXPECT_TRUE(runUntil([] { return engine::HttpTransport::instance().pending() == 0; }, 10s, 0.02));
        out.took =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
        out.frames = eng().frameCount() - framesBefore;
        // Runs after took and frames are fixed, so it counts in neither, while a completion
        // delivered in this frame is still counted.
        eng().runFrame(0.02);
        return out;
    }

    static constexpr std::chrono::milliseconds kTotal{1500};
    // Atomic because the test's thread sets it while the content provider reads it on a thread of
    // the server.
    std::atomic<bool> stopTrickle{false};
};

// Every case goes through the same loop: a good reply sets the player, the faulty one follows,
// then the time, the frames, the log and the player are checked.
TEST_F(HostileServerTest, EachMisbehaviourEndsTheRequestWithOneLineAndTheStateKept) {
    struct Case {
        const char* what;
        std::function<void(httplib::Response&)> reply;
        const char* fault;  // the one line that names what went wrong
        bool completes;     // the reply is taken, bad fields skipped
    };
    // The providers below hold this by reference and run after their handler has returned, so it
    // has to outlive every exchange.
    const std::string body = userRow(R"({"user_id":7,"gold":5})");
    const Case cases[] = {
        {"a reply that trickles one byte a second",
         [&](httplib::Response& res) {
             // Announces the full 65 bytes but hands out one per call, about one a second. The
             // whole body would take over a minute, so the 1.5 s total limit ends the request
             // first.
             res.set_content_provider(body.size(), "application/json",
                                      [&](size_t offset, size_t, httplib::DataSink& sink) {
                                          // Ten short sleeps instead of one long one let the
                                          // provider notice stopTrickle within about 100 ms.
                                          for (int i = 0; i < 10 && !stopTrickle; ++i)
                                              std::this_thread::sleep_for(100ms);
                                          return !stopTrickle && sink.write(body.data() + offset, 1);
                                      });
         },
         "失败的网络状态=====>>>>>>=======TimedOut", false},
        {"a reply that stops in the middle of its body",
         [&](httplib::Response& res) {
             res.set_content_provider(body.size(), "application/json",
                                      [&](size_t, size_t, httplib::DataSink& sink) {
                                          // Sends 32 of the 65 announced bytes, then returns
                                          // false, which makes httplib give up the response. The
                                          // client sees a broken transfer and not a timeout, hence
                                          // Error in the expected line.
                                          sink.write(body.data(), body.size() / 2);
                                          return false;
                                      });
         },
         "失败的网络状态=====>>>>>>=======Error", false},
        {"a reply above the size limit",
         [](httplib::Response& res) {
             // One byte above the limit, so the boundary itself is tested. The content is blank
             // because the size alone must decide.
             res.set_content(std::string(HttpClient::kMaxReplyBytes + 1, ' '), "application/json");
         },
         "response body larger than the limit of 4194304 bytes", false},
        {"a number beyond every range",
         [](httplib::Response& res) {
             // The largest double is about 1.8e308, so 1e999 has no value. The whole reply is
             // refused, not just the field, and the completion does not run.
             res.set_content(userRow(R"({"user_id":7,"gold":1e999})"), "application/json");
         },
         "is not JSON (a number beyond the range of a double)", false},
        {"a number beyond every range beside a name that is no UTF-8",
         [](httplib::Response& res) {
             // An ordinary literal, since a raw one would keep \xff as four characters. The bad
             // byte must not hide the number's fault: the expected line is the same as in the case
             // above.
             res.set_content(userRow("{\"user_id\":7,\"user_name\":\"\xff\",\"gold\":1e999}"),
                             "application/json");
         },
         "is not JSON (a number beyond the range of a double)", false},
        {"whole numbers beyond their fields",
         [](httplib::Response& res) {
             // Twenty digits go past the 64-bit integer range but are still a valid double. So the
             // reply parses, gold alone is skipped and keeps its 100, and the completion runs.
             res.set_content(userRow(R"({"user_id":7,"gold":-99999999999999999999})"), "application/json");
         },
         "解析出错gold=======", true},
        {"an HTML error page with status 200",
         [](httplib::Response& res) {
             res.set_content("<html><body><h1>502 Bad Gateway</h1></body></html>", "text/html");
         },
         "is not JSON (syntax error at byte 1)", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        playerKnown();
        // The previous round left the flag raised. It must be down before the request goes out, or
        // the trickle would end at once as a broken transfer.
        stopTrickle = false;
        server.handle("/api", [&c](const LoopbackServer::Request&, httplib::Response& res) { c.reply(res); });
        // Cleared after playerKnown, so the counts below cover this exchange alone.
        log.clear();

        const Outcome out = exchange();
        stopTrickle = true;

        EXPECT_EQ(out.completions, c.completes ? 1 : 0);
        EXPECT_LT(out.took, kTotal + 1000ms) << "the request ends within its total limit";
        // Dividing two durations gives a plain number: 1500 ms asks for at least 15 frames, ten a
        // second. A client that blocked on the socket would fail here.
        EXPECT_GE(out.frames, out.took / 100ms) << "frames kept coming while it was in flight";
        EXPECT_EQ(log.count(c.fault), 1u) << log.all();
        size_t errors = 0;
        for (const auto& line : log.lines()) errors += line.level == engine::log::Level::Error;
        EXPECT_LE(errors, 2u) << "the failure's own lines, no more:\n" << log.all();
        const UserVo& user = UserModel::getInstance().data;
        EXPECT_EQ(user.user_id, 7);
        EXPECT_EQ(user.gold, 100);
        EXPECT_EQ(user.user_name, "玩家7");
    }
}

TEST_F(HostileServerTest, TextThatIsNoUtf8CostsItsCharacterNotTheReply) {
    // A name typed on another device, with bytes that are no UTF-8: each ill-formed sequence
    // reads as one U+FFFD, and the player still logs in.
    const std::string login =
        R"([{"action_key":"DATA_USER","action_data":{"user_id":7,"gold":5,"user_name":")"
        "玩\xff家\xe7\x8e"
        R"("}},{"action_key":"DATA_USER_SESSION","action_data":{"user_id":7,"pass_key":"pk-7"}}])";
    server.handle("/api", [&](const LoopbackServer::Request&, httplib::Response& res) {
        res.set_content(login, "application/json");
    });
    log.clear();
    int loggedIn = 0;
    UserModel::getInstance().API_Login("uid-7", "android", "dev-7", "1", "com.reel.city", false,
                                       engine::Owner::none(), [&] { ++loggedIn; });
    ASSERT_TRUE(finish());
    EXPECT_EQ(loggedIn, 1);
    // Three bad bytes give two marks: \xff cannot occur in UTF-8, while \xe7\x8e is the start of a
    // three-byte character cut short by the closing quote and counts once.
    EXPECT_EQ(UserModel::getInstance().data.user_name, "玩\uFFFD家\uFFFD");
    EXPECT_EQ(UserModel::getInstance().data.gold, 5);
    for (const auto& line : log.lines()) EXPECT_NE(line.level, engine::log::Level::Error) << line.text;

    // Logged in: the next request carries the session.
    answer("[]");
    UserModel::getInstance().API_quickmake(engine::Owner::none(), [] {});
    ASSERT_TRUE(finish());
    // Index 0 is the login and index 1 the request after it, which must carry the pass_key from
    // the login's second row.
    ASSERT_EQ(server.requests().size(), 2u);
    EXPECT_EQ(server.requests()[1].field("pass_key"), "pk-7");

    // An alert's text the same way: shown, with the reply's rest dropped.
    registerCoreComponents();
    engine::GameObject::create("GameEnv")->addComponent<GameEnv>();
    ModuleHelper::getInstance().initModule();
    // \xc3 needs a continuation byte after it and \x28 is a plain "(", so the first becomes U+FFFD
    // and the bracket survives.
    answer("[{\"action_key\":\"error_msg\",\"action_data\":\"\xc3\x28\"}]");
    int completions = 0;
    UserModel::getInstance().API_quickmake(engine::Owner::none(), [&] { ++completions; });
    ASSERT_TRUE(finish());
    EXPECT_EQ(completions, 0);
    auto alert = ModuleManager::GetWindow<AlertWindowView>(WinEnum::Game_Public_AlertView);
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->desc->text(), "\uFFFD(");
}
