#include <gtest/gtest.h>
#include <signal.h>

#include <fstream>

#include "ChildProcess.h"
#include "DeadEndpoint.h"
#include "EngineFixture.h"

namespace {

// The colour tags are printed as plain text in these logs, so they belong to the expected line.
const char* kMainLine = "[info] <color=red>主工程代码启动!</color>";
const char* kHotFixLine = "[info] <color=red>热更启动成功!</color>";

// The address from the stand-in's first line, "listening on 127.0.0.1:PORT".
std::string standinAddress(ChildProcess& standin) {
    // rfind with position 0 can match only at the start, so this is a prefix test. A missing or
    // different first line gives an empty string, which callers assert on before they start a
    // client.
    auto line = standin.readLine();
    if (!line || line->rfind("listening on ", 0) != 0) return {};
    return "http://" + line->substr(std::string("listening on ").size()) + "/";
}

// The base must end in a slash. The data directory is a temporary one, so a run neither reads nor
// leaves preferences elsewhere.
std::vector<std::string> clientArgs(const TempDir& data, const std::string& base) {
    return {"--headless",    "--run-seconds",    "3",        "--data-dir", data.path().string(),
            "--version-url", base + "?version=", "--server", base};
}

}  // namespace

TEST(ReelcityStartup, AgainstTheStandInTheClientFetchesTheVersionAndLaunches) {
    TempDir data;
    // Port 0 lets the system choose a free port, so runs side by side do not collide; the real
    // port is known only from the first line.
    ChildProcess standin(REELCITY_STANDIN_EXE, {"--port", "0"});
    const std::string base = standinAddress(standin);
    ASSERT_FALSE(base.empty()) << standin.errors();

    ChildProcess client(REELCITY_EXE, clientArgs(data, base));
    ASSERT_EQ(client.wait(), 0) << client.errors();
    // All of the error stream comes before the output here, so comparing two positions tells the
    // print order only for lines of the same stream.
    const std::string out = client.errors() + client.output();
    const auto mainAt = out.find(kMainLine), hotFixAt = out.find(kHotFixLine);
    ASSERT_NE(mainAt, std::string::npos) << out;
    ASSERT_NE(hotFixAt, std::string::npos) << out;
    EXPECT_LT(mainAt, hotFixAt);
    EXPECT_NE(out.find("[info] 用户协议"), std::string::npos) << out;
    EXPECT_EQ(out.find("[error]"), std::string::npos) << out;

    standin.signal(SIGTERM);
    ASSERT_EQ(standin.wait(), 0);
    const std::string served = standin.output();
    EXPECT_NE(served.find("version \"tapcheck\" asked with body \"Field Value\""), std::string::npos)
        << served;
    EXPECT_NE(served.find("POST /?version=tapcheck -> 200"), std::string::npos) << served;
}

TEST(ReelcityStartup, WithNothingListeningTheClientStaysOnTheBootstrapAndStillEndsOnTime) {
    TempDir data;
    DeadEndpoint nothing(DeadEndpoint::Kind::Refusing);
    ChildProcess client(REELCITY_EXE, clientArgs(data, nothing.url()));
    ASSERT_EQ(client.wait(), 0) << client.errors();
    const std::string out = client.errors() + client.output();
    EXPECT_NE(out.find("[error] 失败的网络状态=====>>>>>>=======Error"), std::string::npos) << out;
    // The bare text is searched, without level or colour tags, so the line would be found in any
    // formatting.
    EXPECT_EQ(out.find("主工程代码启动!"), std::string::npos) << out;
    EXPECT_EQ(out.find("热更启动成功!"), std::string::npos) << out;
    EXPECT_NE(out.find("stopped after "), std::string::npos) << out;  // ran its time out
}

// A headless run reaches the login window, whose ad-data request the stand-in accepts when
// both read one settings file; a client signing with another key is refused.
TEST(ReelcityStartup, HeadlessTheClientReachesTheLoginWindowSigningWithTheKeyOfItsSettings) {
    TempDir dir;
    const auto settings = dir.path() / "settings.json";
    std::ofstream(settings)
        << R"({"server": "http://127.0.0.1:1/", "version_url": "http://127.0.0.1:1/?version=",
        "sign_key": "0AA6FFD20BF3C79B", "sign_suffix": "81CBDE33195BB79A", "ad_app_id": "5123456",
        "ad_splash_fallback_app_id": "5100001", "ad_splash_fallback_placement_id": "887000001"})";
    ChildProcess standin(REELCITY_STANDIN_EXE, {"--port", "0", "--settings", settings.string()});
    const std::string base = standinAddress(standin);
    ASSERT_FALSE(base.empty()) << standin.errors();

    // Each client gets a data directory of its own, since both run at the same time and must not
    // share stored state.
    auto args = [&](const char* data, std::vector<std::string> more) {
        std::vector<std::string> all = {
            "--headless",    "--run-seconds",    "6",        "--data-dir", (dir.path() / data).string(),
            "--version-url", base + "?version=", "--server", base};
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    ChildProcess client(REELCITY_EXE, args("same-key", {"--settings", settings.string()}));
    ChildProcess stranger(REELCITY_EXE, args("default-key", {}));  // config/settings.json
    // The clients overlap, so the two waits together take about one run of 6 seconds; 60 seconds
    // is the limit for a slow start.
    ASSERT_EQ(client.wait(std::chrono::seconds(60)), 0) << client.errors();
    ASSERT_EQ(stranger.wait(std::chrono::seconds(60)), 0) << stranger.errors();

    const std::string out = client.errors() + client.output();
    // The line break is part of each search text: without it "open login ui" would also match the
    // "open login ui finish" line.
    const auto open = out.find("[info] open login ui\n"),
               shown = out.find("[info] show window Game_Login_View\n"),
               finished = out.find("[info] open login ui finish\n");
    ASSERT_NE(open, std::string::npos) << out;
    ASSERT_NE(shown, std::string::npos) << out;
    ASSERT_NE(finished, std::string::npos) << out;
    EXPECT_LT(open, shown);
    EXPECT_LT(shown, finished);
    EXPECT_EQ(out.find("[error]"), std::string::npos) << out;
    EXPECT_NE((stranger.errors() + stranger.output()).find("请求失败"), std::string::npos);

    standin.signal(SIGTERM);
    ASSERT_EQ(standin.wait(), 0);
    const std::string served = standin.output();
    const auto count = [&](const std::string& line) {
        size_t n = 0;
        for (size_t at = served.find(line); at != std::string::npos; at = served.find(line, at + 1)) ++n;
        return n;
    };
    // Before a login the only request is the login window's ad data.
    EXPECT_EQ(count("POST /api -> 200"), 1u) << served;
    // The refused request is the stranger's, the accepted one the client's. Exact counts also show
    // that neither client repeats its request.
    EXPECT_EQ(count("POST /api -> 403"), 1u) << served;
}
