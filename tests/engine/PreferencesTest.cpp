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
