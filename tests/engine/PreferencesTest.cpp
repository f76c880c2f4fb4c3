#include <gtest/gtest.h>

#include <fstream>

#include "EngineFixture.h"
#include "engine/Preferences.h"

using engine::Preferences;

class PreferencesTest : public EngineFixture {
  protected:
    TempDir dir;
};

TEST_F(PreferencesTest, ValuesSurviveAReopenAndAbsentKeysReadAsZero) {
    auto& p = Preferences::instance();
    p.open(dir.path());
    EXPECT_EQ(p.getInt("missing"), 0);
    EXPECT_EQ(p.getFloat("missing"), 0.f);
    EXPECT_EQ(p.getString("missing"), "");
    p.setInt("i", 5);
    p.setFloat("f", 5.0f);
    p.setFloat("v", 1.01f);
    p.setString("s", "文字");
    p.open(dir.path());
    EXPECT_EQ(p.getInt("i"), 5);
    EXPECT_EQ(p.getFloat("f"), 5.0f);
    EXPECT_EQ(p.getFloat("v"), 1.01f);
    EXPECT_EQ(p.getString("s"), "文字");
    // A key read as another kind gives the empty value.
    EXPECT_EQ(p.getInt("f"), 0);
    EXPECT_EQ(p.getString("i"), "");
}

TEST_F(PreferencesTest, ACorruptFileIsMovedAsideAndTheStoreStartsEmpty) {
    {
        std::ofstream out(dir.path() / "prefs.json");
        out << "{\"i\": 3, \"s\": \"trunc";
    }
    auto& p = Preferences::instance();
    p.open(dir.path());
    EXPECT_EQ(p.getInt("i"), 0);
    EXPECT_TRUE(log.containsError("corrupt"));
    bool aside = false;
    for (auto& e : std::filesystem::directory_iterator(dir.path()))
        if (e.path().filename().string().find("prefs.json.corrupt-") == 0) aside = true;
    EXPECT_TRUE(aside);
    p.setInt("i", 4);
    p.open(dir.path());
    EXPECT_EQ(p.getInt("i"), 4);
}

TEST_F(PreferencesTest, AFileNestedBeyondTheLimitIsMovedAsideWithOneLine) {
    // Once overflowed the stack at the first save, which writes the tree back as text.
    std::ofstream(dir.path() / "prefs.json")
        << R"({"uuid":"u-1","x":)" << std::string(40000, '[') << std::string(40000, ']') << "}";
    auto& p = Preferences::instance();
    p.open(dir.path());
    EXPECT_EQ(log.count("nested deeper than 128 levels"), 1u) << log.all();
    EXPECT_EQ(p.getString("uuid"), "");
    p.setString("uuid", "u-2");
    p.open(dir.path());
    EXPECT_EQ(p.getString("uuid"), "u-2");
}

TEST_F(PreferencesTest, AnInterruptedSaveLeavesTheOldValues) {
    auto& p = Preferences::instance();
    p.open(dir.path());
    p.setInt("kept", 7);
    // A save that died before its rename leaves only a partial temporary file behind.
    {
        std::ofstream out(dir.path() / "prefs.json.tmp");
        out << "{\"kept\": 8, \"x";
    }
    p.open(dir.path());
    EXPECT_EQ(p.getInt("kept"), 7);
    // A save that cannot write its temporary file keeps the old contents too.
    std::filesystem::create_directory(dir.path() / "prefs.json.tmp.blocker");
    std::filesystem::remove(dir.path() / "prefs.json.tmp");
    std::filesystem::create_directory(dir.path() / "prefs.json.tmp");
    p.setInt("kept", 9);
    EXPECT_TRUE(log.containsError("cannot write"));
    p.open(dir.path());
    EXPECT_EQ(p.getInt("kept"), 7);
}

TEST_F(PreferencesTest, AFileThatCannotBeReadIsNoCorruptFileAndIsNeverWrittenOver) {
    // A folder where the file belongs: it is there, and reading it fails.
    std::filesystem::create_directory(dir.path() / "prefs.json");
    auto& p = Preferences::instance();
    std::string error;
    EXPECT_FALSE(p.open(dir.path(), &error));
    EXPECT_EQ(error, "cannot read " + (dir.path() / "prefs.json").string() + ": Is a directory");
    EXPECT_EQ(log.all().find("corrupt"), std::string::npos) << log.all();
    p.setString("uuid", "new-player");  // kept in memory only
    EXPECT_EQ(p.getString("uuid"), "new-player");
    std::vector<std::string> names;
    for (auto& e : std::filesystem::directory_iterator(dir.path()))
        names.push_back(e.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"prefs.json"});
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "prefs.json"));
    // Without a place for the message, it is logged.
    EXPECT_FALSE(p.open(dir.path()));
    EXPECT_TRUE(log.containsError("cannot read " + (dir.path() / "prefs.json").string()));
}

TEST_F(PreferencesTest, AFolderThatCannotBeWrittenIsSaidOncePerOpenNotPerSave) {
    // A data folder under a plain file can never be made, whoever runs the test.
    std::ofstream(dir.path() / "file") << "x";
    const auto data = dir.path() / "file" / "data";
    auto& p = Preferences::instance();
    EXPECT_TRUE(p.open(data));
    for (int i = 0; i < 3; ++i) p.setInt("n", i);
    p.setString("uuid", "new-player");
    EXPECT_EQ(log.count("not even a new player id"), 1u) << log.all();
    EXPECT_EQ(p.getString("uuid"), "new-player");  // the run itself goes on with it
    EXPECT_TRUE(p.open(data));
    p.setInt("n", 4);
    EXPECT_EQ(log.count("not even a new player id"), 2u) << log.all();
}
