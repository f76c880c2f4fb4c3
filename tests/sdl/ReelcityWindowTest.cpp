/*
 * Runs the built client as a child process and judges it by its exit code, its output and the
 * screenshot it leaves. The runs that expect a picture share runClient() and expectBootstrapBar(),
 * so windowed and offscreen drawing are held to the same pixels.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChildProcess.h"
#include "DeadEndpoint.h"
#include "EngineFixture.h"
#include "Picture.h"

namespace {

// The bootstrap bar: 60 % of the width, centred, 30 % of the height below the middle.
const Rgba kBar{250, 199, 46, 255};

struct ClientRun {
    ProcessResult result;
    Picture shot;
};

// `env` holds arguments for /usr/bin/env and so precedes the executable: {"-u", "DISPLAY"} starts
// the client without that variable. `extra` holds client flags and goes last.
ClientRun runClient(const std::vector<std::string>& extra, const std::vector<std::string>& env = {}) {
    TempDir dir;
    DeadEndpoint server(DeadEndpoint::Kind::Refusing);
    const auto shot = dir.path() / "shots" / "last.png";
    std::vector<std::string> args = env;
    args.push_back(REELCITY_EXE_FOR_SDL);
    for (const std::string& a :
         {std::string("--screen"), std::string("360x640"), std::string("--run-seconds"), std::string("1.2"),
          std::string("--data-dir"), (dir.path() / "data").string(), std::string("--screenshot"),
          shot.string(), std::string("--version-url"), server.url("?version="), std::string("--server"),
          server.url()})
        args.push_back(a);
    args.insert(args.end(), extra.begin(), extra.end());
    ClientRun r;
    r.result = ChildProcess::run("/usr/bin/env", args);
    // Read before returning, as the temporary folder lasts only as long as this function.
    r.shot = Picture::load(shot);
    return r;
}

// On 360x640 the bar is 216 wide, from x = 72 to 288, and centred at y = 320 - 192 = 128. So 80
// and 280 lie just inside its ends and 60 just outside.
void expectBootstrapBar(const Picture& p) {
    ASSERT_EQ(p.width(), 360);
    ASSERT_EQ(p.height(), 640);
    // Filled all the way after 1.2 s (the fill takes 0.5 s).
    for (int x : {80, 180, 280}) EXPECT_TRUE(p.near(x, 128, kBar, 10)) << p.describe(x, 128);
    EXPECT_FALSE(p.near(60, 128, kBar, 40)) << p.describe(60, 128);  // left of the bar
    EXPECT_FALSE(p.near(180, 60, kBar, 40)) << p.describe(180, 60);  // below it
}

}  // namespace

// The scale shrinks only the window, to 180x320; the screenshot keeps the full 360x640.
TEST(ReelcityWindow, TheClientOpensAWindowAndWritesItsLastFrame) {
    ClientRun r = runClient({"--window-scale", "0.5"});
    ASSERT_EQ(r.result.exitCode, 0) << r.result.output;
    EXPECT_NE(r.result.output.find("window 180x320 showing the 360x640 screen"), std::string::npos)
        << r.result.output;
    EXPECT_NE(r.result.output.find("screenshot written to"), std::string::npos) << r.result.output;
    expectBootstrapBar(r.shot);
}

TEST(ReelcityWindow, HeadlessOrWithoutADisplayItDrawsTheScreenshotOffscreen) {
    struct Case {
        const char* what;
        std::vector<std::string> env, flags;
        const char* says;
    };
    // The first case keeps the display variables and passes the flag; the second passes no flag
    // and removes both variables, so the client has to fall back by itself.
    const Case cases[] = {
        {"asked for", {}, {"--headless"}, "headless: no window for the 360x640 screen"},
        {"no display", {"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY"}, {}, "no display ("},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClientRun r = runClient(c.flags, c.env);
        ASSERT_EQ(r.result.exitCode, 0) << r.result.output;
        EXPECT_NE(r.result.output.find(c.says), std::string::npos) << r.result.output;
        expectBootstrapBar(r.shot);
    }
}

TEST(ReelcityWindow, AScreenshotThatCannotBeWrittenFailsTheRun) {
    TempDir dir;
    // A file where the folder should be.
    std::string blocker = (dir.path() / "file").string();
    {
        std::FILE* f = std::fopen(blocker.c_str(), "w");
        std::fclose(f);
    }
    // The screenshot's parent is a regular file, so no folder can be made there. The exit code
    // must report that even though the run itself went through.
    ProcessResult r = ChildProcess::run(
        REELCITY_EXE_FOR_SDL, {"--headless", "--run-seconds", "0.1", "--screen", "360x640", "--data-dir",
                               (dir.path() / "data").string(), "--screenshot", blocker + "/x.png"});
    EXPECT_EQ(r.exitCode, 1) << r.output;
    EXPECT_NE(r.output.find("no screenshot: "), std::string::npos) << r.output;
}
