// The folders the client needs at start, with real permissions: the client runs as the
// unprivileged user 65534 (setpriv), so that a folder or file it may not read or write binds
// it also where the tests run as root.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "DeadEndpoint.h"
#include "EngineFixture.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kSetpriv = "/usr/bin/setpriv";
constexpr const char* kUnshare = "/usr/bin/unshare";
constexpr uid_t kNobody = 65534;
const std::vector<std::string> kAsNobody = {"--reuid=65534", "--regid=65534", "--clear-groups"};
const char* kNotKept = "not even a new player id";

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

size_t count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

std::vector<std::string> folderNames(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

void own(const fs::path& path, fs::perms mode, uid_t user = kNobody) {
    ASSERT_EQ(::chown(path.c_str(), user, user), 0) << path;
    fs::permissions(path, mode);
}

// A short headless run whose requests meet a port that refuses them.
std::vector<std::string> clientArgs(const fs::path& data, const DeadEndpoint& server) {
    return {"--headless",    "--run-seconds",         "0.2",      "--data-dir", data.string(),
            "--version-url", server.url("?version="), "--server", server.url()};
}

ProcessResult runAsNobody(const std::vector<std::string>& clientArgs) {
    std::vector<std::string> args = kAsNobody;
    args.push_back(REELCITY_EXE);
    args.insert(args.end(), clientArgs.begin(), clientArgs.end());
    return ChildProcess::run(kSetpriv, args);
}

class StartFolders : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!fs::exists(kSetpriv)) GTEST_SKIP() << kSetpriv << " is not installed (util-linux)";
        if (ChildProcess::run(kSetpriv, {kAsNobody[0], kAsNobody[1], kAsNobody[2], "true"}).exitCode != 0)
            GTEST_SKIP() << "setpriv cannot switch to user 65534 here (not root?)";
        data = dir.path() / "data";
        fs::create_directory(data);
    }
    TempDir dir;
    fs::path data;
    DeadEndpoint server{DeadEndpoint::Kind::Refusing};
};

}  // namespace

// The player's id is in a file that cannot be read: the start stops and nothing is touched.
TEST_F(StartFolders, APreferencesFileThatCannotBeReadStopsTheStartAndChangesNothing) {
    const std::string stored = R"({"uuid": "player-1"})";
    struct Case {
        const char* name;
        fs::perms fileMode;
        fs::perms folderMode;
        std::string reason;
    };
    const Case cases[] = {
        {"file without read permission", fs::perms::none, fs::perms::owner_all, "Permission denied"},
        {"folder that cannot be entered", fs::perms::owner_read | fs::perms::owner_write,
         fs::perms::owner_read | fs::perms::owner_write, "Permission denied"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = data / "prefs.json";
        std::ofstream(file) << stored;
        own(file, c.fileMode);
        own(data, c.folderMode);
        ProcessResult run = runAsNobody(clientArgs(data, server));
        fs::permissions(data, fs::perms::owner_all);
        EXPECT_EQ(run.exitCode, 2) << run.output;
        EXPECT_NE(run.output.find("reelcity: cannot read " + file.string() + ": " + c.reason),
                  std::string::npos)
            << run.output;
        EXPECT_EQ(run.output.find("corrupt"), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("GameEnv"), std::string::npos) << run.output;
        EXPECT_EQ(folderNames(data), std::vector<std::string>{"prefs.json"});
        EXPECT_EQ(readFile(file), stored);
        fs::remove(file);
    }
    // A folder where the file should be cannot be read as one either.
    fs::create_directory(data / "prefs.json");
    own(data / "prefs.json", fs::perms::owner_all);
    ProcessResult run = runAsNobody(clientArgs(data, server));
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find("cannot read " + (data / "prefs.json").string() + ": Is a directory"),
              std::string::npos)
        << run.output;
}

// A folder the client may read but not write: the run goes on, and says once that what it
// saves (the new player id first) is lost at exit.
TEST_F(StartFolders, AFolderThatCannotBeWrittenIsSaidOnceAndACorruptFileStaysWhereItIs) {
    struct Case {
        const char* name;
        const char* contents;  // of prefs.json; null: no file
    };
    const Case cases[] = {{"no file yet", nullptr}, {"a corrupt file", "{\"uuid\": \"player-"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = data / "prefs.json";
        if (c.contents) std::ofstream(file) << c.contents;
        own(data,
            fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read |
                fs::perms::others_exec,
            0);
        ProcessResult run = runAsNobody(clientArgs(data, server));
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(count(run.output, kNotKept), 1u) << run.output;
        if (c.contents) {
            EXPECT_NE(run.output.find(file.string() + " is corrupt"), std::string::npos) << run.output;
            EXPECT_NE(run.output.find("failed (Permission denied), so it is left where it is"),
                      std::string::npos)
                << run.output;
            EXPECT_EQ(run.output.find("moved to"), std::string::npos) << run.output;
            EXPECT_EQ(folderNames(data), std::vector<std::string>{"prefs.json"});
            EXPECT_EQ(readFile(file), c.contents);
        } else {
            EXPECT_TRUE(fs::is_empty(data));
        }
        fs::remove(file);
    }
}

// The assets folder is hidden in a mount namespace of the client's own: a folder mounted
// over it, empty and closed to the user, or the whole source tree covered, so that nothing
// is there (the client is started from its own folder, which stays reachable).
TEST_F(StartFolders, AnAssetsFolderThatIsMissingOrCannotBeReadStopsTheStartNamingIt) {
    if (ChildProcess::run(kUnshare, {"--mount", "--propagation", "private", "true"}).exitCode != 0)
        GTEST_SKIP() << "no mount namespace for this user (unshare --mount needs root)";
    const fs::path source = REELCITY_SOURCE_DIR, assets = source / "assets", exe = REELCITY_EXE;
    const fs::path settings = dir.path() / "settings.json", unused = dir.path() / "unused";
    fs::copy_file(source / "config" / "settings.json", settings);
    struct Case {
        const char* name;
        std::string script;
        std::vector<std::string> scriptArgs;
        std::string reason;
    };
    const Case cases[] = {
        {"covered by a folder closed to the user",
         R"(mount -t tmpfs -o mode=000 tmpfs "$1" && shift && exec "$@")",
         {assets.string(), kSetpriv, kAsNobody[0], kAsNobody[1], kAsNobody[2], exe.string()},
         "Permission denied"},
        {"not there",
         R"(cd "$1" && mount -t tmpfs tmpfs "$2" && program="./$3" && shift 3 && exec "$program" "$@")",
         {exe.parent_path().string(), source.string(), exe.filename().string()},
         "No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = {"--mount", "--propagation", "private", "/bin/sh",
                                         "-c",      c.script,        "sh"};
        args.insert(args.end(), c.scriptArgs.begin(), c.scriptArgs.end());
        for (const std::string& a : clientArgs(unused, server)) args.push_back(a);
        args.insert(args.end(), {"--settings", settings.string()});
        ProcessResult run = ChildProcess::run(kUnshare, args);
        EXPECT_EQ(run.exitCode, 2) << run.output;
        EXPECT_NE(
            run.output.find("reelcity: cannot read the assets folder " + assets.string() + ": " + c.reason),
            std::string::npos)
            << run.output;
        EXPECT_EQ(count(run.output, "\n"), 1u) << "one line: " << run.output;
        EXPECT_FALSE(fs::exists(unused)) << "the data folder was made";
    }
}
