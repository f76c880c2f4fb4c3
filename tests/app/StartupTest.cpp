#include <gtest/gtest.h>
#include <signal.h>

#include "ChildProcess.h"
#include "DeadEndpoint.h"
#include "EngineFixture.h"

namespace {

const char* kMainLine = "[info] <color=red>主工程代码启动!</color>";
const char* kHotFixLine = "[info] <color=red>热更启动成功!</color>";

// The address from the stand-in's first line, "listening on 127.0.0.1:PORT".
std::string standinAddress(ChildProcess& standin) {
    auto line = standin.readLine();
    if (!line || line->rfind("listening on ", 0) != 0) return {};
    return "http://" + line->substr(std::string("listening on ").size()) + "/";
}

std::vector<std::string> clientArgs(const TempDir& data, const std::string& base) {
    return {"--headless",    "--run-seconds",    "3",        "--data-dir", data.path().string(),
            "--version-url", base + "?version=", "--server", base};
}

}  // namespace

TEST(ReelcityStartup, AgainstTheStandInTheClientFetchesTheVersionAndLaunches) {
    TempDir data;
    ChildProcess standin(REELCITY_STANDIN_EXE, {"--port", "0"});
    const std::string base = standinAddress(standin);
    ASSERT_FALSE(base.empty()) << standin.errors();

    ChildProcess client(REELCITY_EXE, clientArgs(data, base));
    ASSERT_EQ(client.wait(), 0) << client.errors();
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
    EXPECT_EQ(out.find("主工程代码启动!"), std::string::npos) << out;
    EXPECT_EQ(out.find("热更启动成功!"), std::string::npos) << out;
    EXPECT_NE(out.find("stopped after "), std::string::npos) << out;  // ran its time out
}
