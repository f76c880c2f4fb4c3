#include <gtest/gtest.h>
#include <signal.h>

#include "ChildProcess.h"
#include "EngineFixture.h"
#include "core/HttpClient.h"
#include "engine/Json.h"

namespace {
struct Reply {
    bool done = false;
    bool ok = false;
    std::string text;
};
}  // namespace

class StandinProgramTest : public EngineFixture {};

TEST_F(StandinProgramTest, PrintsItsPortServesAndStopsOnSigterm) {
    ChildProcess standin(REELCITY_STANDIN_EXE, {"--port", "0"});
    auto first = standin.readLine();
    ASSERT_TRUE(first) << standin.errors();
    const std::string prefix = "listening on 127.0.0.1:";
    ASSERT_EQ(first->rfind(prefix, 0), 0u) << *first;
    const int port = std::stoi(first->substr(prefix.size()));
    ASSERT_GT(port, 0);

    Reply r;
    HttpClient::getInstance().get("http://127.0.0.1:" + std::to_string(port) + "/?version=tapcheck",
                                  engine::Owner::none(), [&](bool ok, const std::string& text) {
                                      r = {true, ok, text};
                                  });
    ASSERT_TRUE(runUntil([&] { return r.done; }));
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(engine::Json::parse(r.text)["GameServer"], "http://127.0.0.1:" + std::to_string(port) + "/");
    EXPECT_EQ(standin.readLine(), "version \"tapcheck\" asked with body \"Field Value\"");

    eng().reset();
    standin.signal(SIGTERM);
    EXPECT_EQ(standin.wait(), 0) << standin.errors();
}

TEST(StandinProgramCommandLineTest, BadFlagsExitWith2AndAMessage) {
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--port", "nope"},
                                                 {"--bogus"},
                                                 {"--settings", "/nonexistent/settings.json"}}) {
        SCOPED_TRACE(args[0]);
        ChildProcess standin(REELCITY_STANDIN_EXE, args);
        EXPECT_EQ(standin.wait(), 2);
        EXPECT_NE(standin.errors().find("reelcity-standin: "), std::string::npos) << standin.errors();
        EXPECT_EQ(standin.output(), "");
    }
}

TEST(StandinProgramCommandLineTest, APortInUseExitsWith1AndTheReason) {
    ChildProcess first(REELCITY_STANDIN_EXE, {"--port", "0"});
    auto line = first.readLine();
    ASSERT_TRUE(line) << first.errors();
    const std::string port = line->substr(line->rfind(':') + 1);

    ChildProcess second(REELCITY_STANDIN_EXE, {"--port", port});
    EXPECT_EQ(second.wait(), 1);
    EXPECT_EQ(second.errors(),
              "reelcity-standin: cannot listen on 127.0.0.1:" + port + ": Address already in use\n");
    EXPECT_EQ(second.output(), "");

    first.signal(SIGTERM);
    EXPECT_EQ(first.wait(), 0) << first.errors();
}
