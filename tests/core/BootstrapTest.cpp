/*
 * Checks the start of the game: fill the progress bar, ask the server for the version data,
 * launch, announce the end and remove the bootstrap object. A loopback server answers with a reply
 * that each test can change or hold back. Two clocks are involved: advance moves game time, while
 * runUntil waits for real network traffic. Settings, mode flags, preferences and the version model
 * are shared by the process, so the fixture sets them before each test.
 */
#include <gtest/gtest.h>

#include "DeadEndpoint.h"
#include "EngineFixture.h"
#include "LoopbackServer.h"
#include "core/Bootstrap.h"
#include "core/GameConfig.h"
#include "core/GameEventManager.h"
#include "core/HotFixGameStart.h"
#include "core/Settings.h"
#include "core/SysPlayerPrefs.h"
#include "core/VersionModel.h"
#include "engine/Launcher.h"
#include "engine/Preferences.h"
#include "engine/http/HttpTransport.h"

using engine::GameObject;
using engine::Launcher;

namespace {

// The default reply: a successful code and both agreements, whose names and texts the tests find
// again in the model and the log.
const char* kAgreements =
    R"({"Code":0,"customer_protocol_name":"用户协议","customer_protocol":"正文",)"
    R"("customer_secret_protocol_name":"隐私协议","customer_secret_protocol":"隐私正文"})";

// What the listener saw when the finish event arrived. The launch state has to be sampled at that
// moment, since it would also be true later if the event came too early.
struct Finish {
    int count = 0;
    bool launchedFirst = false;
    double time = -1;
};

}  // namespace

class BootstrapTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Preferences live in a temporary folder, so a local_version stored elsewhere cannot
        // change the requested address.
        engine::Preferences::instance().open(prefs.path());
        // Copied before the address is replaced, so that TearDown can restore every setting.
        savedSettings = Settings::current();
        Settings::current().version_url = server.url("?version=");
        GameConfig::isTAPCheck = true;
        GameConfig::isDev = false;
        HotFixGameStart::IsAwake = false;
        // The model is a singleton, so an earlier test's data would otherwise still be visible.
        VersionModel::getInstance().data = std::make_shared<VersionDataVo>();
        server.handle("/", [this](const LoopbackServer::Request&, httplib::Response& res) {
            std::string body;
            int status;
            {
                // The handler runs on a server thread. The reply is copied and the lock released
                // before any hold; keeping it would block reply() on the test thread.
                std::lock_guard lock(replyMutex);
                body = replyBody;
                status = replyStatus;
            }
            // The request has already been counted by now, which lets a test wait for its arrival
            // while the answer is still held.
            if (holdReply) server.holdUntilReleased();
            res.status = status;
            res.set_content(body, "application/json");
        });
        GameEventManager::AddEventListener("UPDATE_VERSION_CONFIG_FINISH", onFinish);
    }

    void TearDown() override {
        GameEventManager::RemoveEventListner("UPDATE_VERSION_CONFIG_FINISH", onFinish);
        // A test that stops early may leave a reply held; releasing it lets the waiting handler
        // finish.
        server.release();
        EngineFixture::TearDown();
        Settings::current() = savedSettings;
        GameConfig::isTAPCheck = true;
        GameConfig::isDev = false;
    }

    // Applies to requests answered from now on, so it has to be called before the bar has filled.
    void reply(int status, std::string body) {
        std::lock_guard lock(replyMutex);
        replyStatus = status;
        replyBody = std::move(body);
    }

    // The start scene's bootstrap: an object with an empty progress bar under it.
    std::shared_ptr<Bootstrap> makeBootstrap() {
        auto root = GameObject::create("Bootstrap");
        auto bar = GameObject::create("prograssbar", root.get());
        auto image = bar->addComponent<engine::ui::Image>();
        image->setType(engine::ui::ImageType::Filled);
        image->setFillAmount(0);
        auto b = root->addComponent<Bootstrap>();
        // The bar is assigned after the component is added, so the bootstrap can rely on it only
        // once frames run.
        b->prograssbar = image;
        return b;
    }

    bool bootstrapAlive() { return eng().findRoot("Bootstrap") != nullptr; }

    // Fills the bar and waits until the version request has been answered or has failed.
    void fillAndFetch() {
        // 0.6 s is enough for the fill, which is still partial at 0.4 s. The wait then ends on
        // success and failure alike. A failed assertion here leaves only this helper, and the
        // calling test goes on.
        advance(0.6);
        ASSERT_TRUE(runUntil([] { return engine::HttpTransport::instance().pending() == 0; }));
    }

    TempDir prefs;
    Settings savedSettings;
    LoopbackServer server;
    std::mutex replyMutex;
    int replyStatus = 200;
    std::string replyBody = kAgreements;
    // Atomic because the test thread sets it while the server thread reads it.
    std::atomic<bool> holdReply{false};
    // One callback object is kept for both adding and removing, so that the same listener is
    // removed. Its time is game time, which the removal check builds on.
    GameEventManager::Callback onFinish{engine::Owner::none(), [this](const EventValue&) {
                                            ++finish.count;
                                            finish.launchedFirst =
                                                Launcher::instance().launched() && HotFixGameStart::IsAwake;
                                            finish.time = eng().time();
                                        }};
    Finish finish;
};

TEST_F(BootstrapTest, VersionAddressFollowsTheModesAndTheLocalVersion) {
    struct Case {
        bool tapCheck, dev;
        std::optional<float> stored;
        const char* target;
        float localVersion;
    };
    // Tap-check beats developer mode, and both beat the number. A stored version counts only when
    // it is above the built-in 1.01: 0.9 gives 1.01 and 1.2 gives 1.2. The address carries the
    // short decimal form, "1.2", not the digits of the nearest float.
    const Case cases[] = {
        {true, false, std::nullopt, "/?version=tapcheck", 1.01f},
        {true, false, 1.2f, "/?version=tapcheck", 1.2f},
        {true, true, std::nullopt, "/?version=tapcheck", 1.01f},  // tap-check wins over developer mode
        {false, true, 1.2f, "/?version=DEVLOPER", 1.2f},
        {false, false, std::nullopt, "/?version=1.01", 1.01f},
        {false, false, 1.2f, "/?version=1.2", 1.2f},
        {false, false, 0.9f, "/?version=1.01", 1.01f},
        {false, false, 12.25f, "/?version=12.25", 12.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        // The preferences outlive a case, so without this a case with no stored version would see
        // the previous one.
        engine::Preferences::instance().deleteAll();
        if (c.stored) SysPlayerPrefs::Save("local_version", *c.stored);
        GameConfig::isTAPCheck = c.tapCheck;
        GameConfig::isDev = c.dev;
        EXPECT_FLOAT_EQ(VersionModel::getInstance().getLocalVersion(), c.localVersion);

        // The server keeps the requests of all cases, so the count before the call is the index of
        // the new one.
        const size_t before = server.requestCount();
        bool called = false;
        VersionModel::getInstance().getVersionData(engine::Owner::none(), [&] { called = true; });
        ASSERT_TRUE(runUntil([&] { return called; }));
        auto req = server.requests().at(before);
        EXPECT_EQ(req.method, "POST");
        EXPECT_EQ(req.target, c.target);
        EXPECT_EQ(req.body, "Field Value");
    }
    VersionModel::getInstance().setLocalVersion(2.5f);
    EXPECT_FLOAT_EQ(SysPlayerPrefs::GetValue<float>("local_version"), 2.5f);
}

TEST_F(BootstrapTest, FillsTheBarThenFetchesThenLaunchesAndGoes3SecondsAfterTheLaunch) {
    // Holding the reply separates the fill, the request and the launch, which could otherwise
    // follow each other too quickly to tell apart.
    holdReply = true;
    auto bootstrap = makeBootstrap();
    auto bar = bootstrap->prograssbar;

    advance(0.4);
    EXPECT_GT(bar->fillAmount(), 0.f);
    EXPECT_LT(bar->fillAmount(), 1.f);
    EXPECT_EQ(server.requestCount(), 0u) << "the request waits for the fill";

    advance(0.2);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 1.f);
    // The request leaves over a real socket, so its arrival is awaited in real time, not by
    // advancing the game.
    ASSERT_TRUE(runUntil([&] { return server.requestCount() == 1; }));
    EXPECT_EQ(server.requests()[0].target, "/?version=tapcheck");

    // The reply is held for a second of game time: nothing launches meanwhile.
    advance(1.0);
    // The bar is full and the request has arrived, so the reply is the one thing the launch still
    // waits for.
    EXPECT_FALSE(Launcher::instance().launched());
    server.release();
    ASSERT_TRUE(runUntil([&] { return finish.count > 0; }));

    EXPECT_EQ(finish.count, 1);
    EXPECT_TRUE(finish.launchedFirst) << "the event follows the launch";
    EXPECT_EQ(Launcher::instance().gameId(), "default");
    EXPECT_TRUE(HotFixGameStart::IsAwake);
    EXPECT_EQ(VersionModel::getInstance().data->customer_protocol_name, "用户协议");
    EXPECT_EQ(VersionModel::getInstance().data->customer_secret_protocol, "隐私正文");

    // The title, then the two start lines in launch order, then the navigator with nothing to open.
    std::vector<std::string> lines;
    for (auto& l : log.lines()) lines.push_back(l.text);
    // A text that is missing gives the size of the list, one past the last valid index.
    auto at = [&](const std::string& text) {
        return std::find(lines.begin(), lines.end(), text) - lines.begin();
    };
    const auto title = at("用户协议"), mainLine = at("<color=red>主工程代码启动!</color>"),
               hotLine = at("<color=red>热更启动成功!</color>"),
               navigator = at("screen navigator: no screen registered under id 0");
    // Checking the last expected line is enough: a missing earlier line would have an index equal
    // to the size, and the comparisons below would fail.
    ASSERT_LT(navigator, std::ptrdiff_t(lines.size())) << log.all();
    EXPECT_LT(title, mainLine);
    EXPECT_LT(mainLine, hotLine);
    EXPECT_LT(hotLine, navigator);

    const double launchedAt = finish.time;
    // Frames may have passed since the launch, so the step is worked out from the recorded time:
    // with a launch at 1.70 s and the clock at 1.75 s, it advances 2.85 s.
    advance(launchedAt + 2.9 - eng().time());
    EXPECT_TRUE(bootstrapAlive()) << "still there 2.9 s after the launch";
    advance(0.2);
    EXPECT_FALSE(bootstrapAlive()) << "gone 3 s after the launch";
    EXPECT_TRUE(bar->destroyed());

    // Two more seconds give a second request or a repeated event the chance to show up.
    advance(2);
    ASSERT_TRUE(runUntil([] { return engine::HttpTransport::instance().pending() == 0; }));
    EXPECT_EQ(server.requestCount(), 1u) << "one version request per run";
    EXPECT_EQ(finish.count, 1);
    EXPECT_EQ(log.count("主工程代码启动!"), 1u);
}

TEST_F(BootstrapTest, EveryFailureHaltsOnTheFullBarWithNothingLaunchedOrRetried) {
    struct Case {
        const char* name;
        int status;
        std::string body;
        bool refused;                         // nothing listens at the version address
        const char* logged;                   // an error line that names the failure
        bool dataReplaced;                    // VersionModel.data is a new object
        std::optional<std::string> envAfter;  // what the new object holds
    };
    // The cases differ in how far the reply gets. Transport errors, bad statuses, unparsable text
    // and excessive nesting leave the old object in place. Valid JSON of the wrong kind replaces
    // it with an empty one. A bad field stops the filling, so Env, which comes before it, keeps
    // "first".
    const Case cases[] = {
        {"refused", 200, "", true, "失败的网络状态=====>>>>>>=======Error", false, {}},
        {"status 500", 500, "down", false, "error:down", false, {}},
        {"status 404", 404, kAgreements, false, "error:", false, {}},
        {"not JSON", 200, "<html>", false, "HttpClient.decodeResult", false, {}},
        {"empty body", 200, "", false, "HttpClient.decodeResult", false, {}},
        {"JSON array", 200, "[{\"Env\":\"x\"}]", false, "not an object", true, {}},
        {"JSON number", 200, "5", false, "not an object", true, {}},
        {"Code not an integer", 200, R"({"Env":"first","Code":"abc"})", false, "cannot set Code", true,
         "first"},
        {"null value", 200, R"({"Env":"first","Msg":null})", false, "cannot set Msg", true, "first"},
        {"read-only key", 200, R"({"Env":"first","game_server":"x"})", false, "read-only", true, "first"},
        // Once overflowed the stack while the text field was filled.
        {"nested beyond the limit",
         200,
         R"({"Env":)" + std::string(40000, '[') + std::string(40000, ']') + "}",
         false,
         "nested deeper than 128 levels",
         false,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with an empty scene and log, so that an object or error line of the
        // previous case cannot satisfy the checks.
        eng().reset();
        log.clear();
        HotFixGameStart::IsAwake = false;
        finish = {};
        // Kept to compare identity: a new object is a replacement even if its fields are all
        // empty.
        auto before = std::make_shared<VersionDataVo>();
        VersionModel::getInstance().data = before;
        reply(c.status, c.body);
        // Declared outside the branch so that the refusing endpoint lasts until the end of the
        // case.
        std::optional<DeadEndpoint> dead;
        if (c.refused) {
            dead.emplace(DeadEndpoint::Kind::Refusing);
            Settings::current().version_url = dead->url("?version=");
        } else {
            Settings::current().version_url = server.url("?version=");
        }
        const size_t requestsBefore = server.requestCount();

        auto bootstrap = makeBootstrap();
        fillAndFetch();
        // Longer than the 3 s after which a successful start removes the bootstrap, so its
        // presence below means that the start has halted.
        advance(5);
        ASSERT_TRUE(runUntil([] { return engine::HttpTransport::instance().pending() == 0; }));

        EXPECT_TRUE(log.containsError(c.logged)) << log.all();
        EXPECT_FLOAT_EQ(bootstrap->prograssbar->fillAmount(), 1.f);
        EXPECT_TRUE(bootstrapAlive());
        EXPECT_FALSE(Launcher::instance().launched());
        EXPECT_FALSE(HotFixGameStart::IsAwake);
        EXPECT_EQ(finish.count, 0);
        EXPECT_FALSE(log.contains("主工程代码启动!"));
        // A refused connection never reaches this server, so the count stays the same there and
        // rises by one in the other cases.
        EXPECT_EQ(server.requestCount(), requestsBefore + (c.refused ? 0 : 1)) << "nothing retries";
        auto& data = VersionModel::getInstance().data;
        EXPECT_EQ(data != before, c.dataReplaced);
        EXPECT_EQ(data->Env, c.envAfter);
    }
}

TEST_F(BootstrapTest, UnknownKeysAreLoggedAndAnEmptyObjectStillLaunches) {
    const struct {
        const char* body;
        size_t unset;
    } cases[] = {{"{}", 0}, {R"({"Env":"x","brand_new_key":1})", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        eng().reset();  // which also empties the buses
        GameEventManager::AddEventListener("UPDATE_VERSION_CONFIG_FINISH", onFinish);
        log.clear();
        finish = {};
        reply(200, c.body);
        // The returned pointer can be dropped, because the scene keeps the object alive.
        makeBootstrap();
        fillAndFetch();
        EXPECT_TRUE(Launcher::instance().launched());
        EXPECT_EQ(finish.count, 1);
        // An unknown key is reported once and skipped, so the launch goes ahead as it does for an
        // empty object.
        EXPECT_EQ(log.count("unset field:brand_new_key"), c.unset);
        EXPECT_FALSE(VersionModel::getInstance().data->customer_protocol_name.has_value());
    }
}

TEST_F(BootstrapTest, AFailingLaunchNeitherDestroysTheBootstrapNorRaisesTheEvent) {
    struct FailingStart : engine::GameStart {
        void start() override { throw std::runtime_error("start object failed"); }
        void update() override {}
        void lateUpdate() override {}
    };
    auto bootstrap = makeBootstrap();
    // The factory is used at launch, after the reply, so replacing it before the fetch is early
    // enough.
    bootstrap->gameTypes.mainStart = [] { return std::make_unique<FailingStart>(); };
    fillAndFetch();
    // Past the 3 s removal delay, so a removal scheduled in spite of the failure would have
    // happened by now.
    advance(4);
    EXPECT_TRUE(log.containsError("start object failed"));
    EXPECT_EQ(finish.count, 0);
    EXPECT_TRUE(bootstrapAlive());
}

TEST_F(BootstrapTest, ABootstrapDestroyedDuringTheFetchLaunchesNothing) {
    holdReply = true;
    auto bootstrap = makeBootstrap();
    advance(0.6);
    ASSERT_TRUE(runUntil([&] { return server.requestCount() == 1; }));
    // The request is on its way and its reply held, so its completion will arrive when the
    // bootstrap no longer exists.
    GameObject::destroy(bootstrap->gameObject());
    advance(0.1);
    EXPECT_FALSE(bootstrapAlive());
    server.release();
    ASSERT_TRUE(runUntil([] { return engine::HttpTransport::instance().pending() == 0; }));
    advance(0.1);
    EXPECT_FALSE(Launcher::instance().launched());
    // The model stores the reply even so: only the bootstrap's part, the launch, ends with its
    // object.
    EXPECT_EQ(VersionModel::getInstance().data->customer_protocol_name, "用户协议");
}

TEST_F(BootstrapTest, AVersionReplyThatCannotBeUsedShowsNoSecretInItsLines) {
    for (const char* body : {R"({"Env":"first","Code":{"pass_key":"PK-8c1f2e"}})",
                             R"({"Env":"first","Code":{"pass\u005fkey":"PK-8c1f2e"}})",
                             // A raw control character: the parser's own message would quote the text.
                             "{\"Env\":\"first\",\"id_number\":\"110101199003077777\x01\"}"}) {
        SCOPED_TRACE(body);
        eng().reset();
        log.clear();
        reply(200, body);
        makeBootstrap();
        fillAndFetch();
        // Confirms that each body really took the failure path, where error lines could quote the
        // reply.
        EXPECT_FALSE(Launcher::instance().launched());
        EXPECT_FALSE(log.contains("PK-8c1f2e")) << log.all();
        EXPECT_FALSE(log.contains("110101199003077777")) << log.all();
    }
}
