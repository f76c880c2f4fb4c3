/*
 * Runs the built program as a child process and judges it by its exit code and output. One test
 * lets it run headless for two seconds against a local server process and compares the reported
 * ticks with the fixed steps. The other starts it with bad flags or settings files and expects
 * exit code 2, a message naming the problem and the usage text, before the game environment starts
 * or the data folder is made.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "EngineFixture.h"
#include "core/Settings.h"
#include "engine/Json.h"

TEST(Reelcity, ARunBuildsTheStartSceneAndTicksOncePerFixedStep) {
    TempDir data;
    // The start-up asks the stand-in for the version configuration, the login window for the
    // ad data.
    ChildProcess standin(REELCITY_STANDIN_EXE, {"--port", "0"});
    // Port 0 lets the system pick a free port, so the address is known only from the line the
    // server prints. Reading that line also makes the client wait until the server has announced
    // itself.
    auto listening = standin.readLine();
    ASSERT_TRUE(listening) << standin.errors();
    // The address is the last word of that line. The closing slash is required of a server
    // address, and it makes the version address below end in "/?version=", as the program demands.
    const std::string base = "http://" + listening->substr(listening->rfind(' ') + 1) + "/";
    ProcessResult run = ChildProcess::run(
        REELCITY_EXE, {"--headless", "--run-seconds", "2", "--data-dir", data.path().string(),
                       "--version-url", base + "?version=", "--server", base});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("GameEnv 初始化完毕"), std::string::npos) << run.output;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(run.output, m,
                                  std::regex(R"((\d+) fixed steps, GAME_FixedUpdate raised (\d+) times)")))
        << run.output;
    const int steps = std::stoi(m[1]), ticks = std::stoi(m[2]);
    // The two numbers are counted apart by the program, so a step that raised no event, or raised
    // it twice, shows up here.
    EXPECT_EQ(ticks, steps);
    // Two seconds at 0.02 s a step, give or take a frame lost to a busy machine.
    EXPECT_GE(ticks, 85);
    // 2 / 0.02 gives 100 steps; one extra is allowed at the end of the run.
    EXPECT_LE(ticks, 101);
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
}

TEST(Reelcity, BadFlagsAndSettingsStopTheProgramBeforeAnythingElse) {
    TempDir dir;
    const auto writeFile = [&](const char* name, const char* text) {
        std::ofstream(dir.path() / name) << text;
        return (dir.path() / name).string();
    };
    // The closing brace is left off on purpose, so the text stops in the middle of an object.
    const std::string truncated = writeFile("truncated.json", "{\"server\": \"http://127.0.0.1:1/\"");
    const std::string notObject = writeFile("array.json", "[1, 2]");
    const std::string wrongType = writeFile("wrong-type.json", "{\"version_url\": 5}");
    // Files the reader takes, with one value the client cannot run on.
    const auto settingsWith = [&](const char* name, const char* key, const engine::Json& value) {
        // Starts from the default settings and changes a single key, so the refusal can only be
        // about that key. A null value removes the key, while an empty text keeps it with nothing
        // in it.
        engine::Json s = engine::Json::parse(std::ifstream(Settings::defaultFile()));
        if (value.is_null())
            s.erase(key);
        else
            s[key] = value;
        return writeFile(name, s.dump().c_str());
    };
    const std::string noKey = settingsWith("no-key.json", "sign_key", nullptr);
    const std::string emptyKey = settingsWith("empty-key.json", "sign_key", "");
    const std::string noSuffix = settingsWith("no-suffix.json", "sign_suffix", nullptr);
    const std::string emptySuffix = settingsWith("empty-suffix.json", "sign_suffix", "");
    const std::string noServer = settingsWith("no-server.json", "server", nullptr);
    const std::string emptyData = settingsWith("empty-data.json", "data_dir", "");
    // Only the path is made here, never the folder, so if it exists later the program created it.
    const std::string dataDir = (dir.path() / "data").string();
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const Case cases[] = {
        {{"--bogus"}, "unknown flag \"--bogus\""},
        {{"--headless", "--run-seconds"}, "--run-seconds needs a value"},
        {{"--screen", "1080by1920"}, "--screen takes WIDTHxHEIGHT"},
        {{"--run-seconds", "soon"}, "--run-seconds takes a number of seconds"},
        {{"--window-scale", "0"}, "--window-scale takes a factor above 0"},
        {{"--window-scale", "half"}, "--window-scale takes a factor above 0"},
        {{"--window-scale", "9"}, "--window-scale takes a factor above 0 and at most 8"},
        {{"--headless", "--screenshot"}, "--screenshot needs a value"},
        {{"--settings", truncated}, "is not a JSON object"},
        {{"--settings", notObject}, "is not a JSON object"},
        {{"--settings", wrongType}, "\"version_url\" must be a text"},
        {{"--settings", (dir.path() / "missing.json").string()}, "cannot read settings file"},
        {{"--settings", noKey}, "the setting \"sign_key\" is missing or empty"},
        {{"--settings", emptyKey}, "the setting \"sign_key\" is missing or empty"},
        {{"--settings", noSuffix}, "the setting \"sign_suffix\" is missing or empty"},
        {{"--settings", emptySuffix}, "the setting \"sign_suffix\" is missing or empty"},
        {{"--settings", noServer}, "the server address (\"server\" or --server) must end in \"/\""},
        {{"--server", "http://127.0.0.1:36611"},
         "the server address (\"server\" or --server) must end in \"/\""},
        {{"--version-url", "http://127.0.0.1:36611/?version"},
         "the version address (\"version_url\" or --version-url) must end in \"/?version=\""},
        {{"--version-url", "http://127.0.0.1:36611/"}, "must end in \"/?version=\""},
        {{"--data-dir", ""}, "the data folder (\"data_dir\" or --data-dir) is empty"},
        {{"--settings", emptyData}, "\"data_dir\" is empty (leave it out for the default folder)"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.args;
        // Put in front so that the case's own flags stay last: "--run-seconds" must end the line
        // to lack its value, and an empty "--data-dir" must come after this one. The case with an
        // empty "data_dir" in its settings file is refused although this flag gives a folder.
        args.insert(args.begin(), {"--data-dir", dataDir});
        SCOPED_TRACE(c.message);
        ProcessResult run = ChildProcess::run(REELCITY_EXE, args);
        EXPECT_EQ(run.exitCode, 2);
        // Messages are matched as parts of the output, since some of them follow a file path that
        // changes with each run.
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
        EXPECT_NE(run.output.find("usage: reelcity"), std::string::npos) << run.output;
        // A normal start prints a line with this name, as the test above expects, so its absence
        // shows that the program stopped before that point.
        EXPECT_EQ(run.output.find("GameEnv"), std::string::npos) << run.output;
        EXPECT_FALSE(std::filesystem::exists(dataDir)) << "the data folder was touched";
    }
}
