/*
 * Checks which stored type SysPlayerPrefs::Save picks for each C++ type and what GetValue makes of
 * the stored value later. The fixture opens the engine's Preferences store on a temporary folder,
 * so saved values land in a prefs.json that onDisk can parse independently of the getters. The
 * tests open the store again on the same folder before they read back, so a value has to survive
 * in the file and not just in memory.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "EngineFixture.h"
#include "core/SysPlayerPrefs.h"
#include "engine/Json.h"
#include "engine/Preferences.h"

class SysPlayerPrefsTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Has to follow the base SetUp and come before any Save, so that the tests write into
        // their own folder.
        engine::Preferences::instance().open(dir.path());
    }
    // What the store's file holds, read back from disk.
    engine::Json onDisk() const {
        // Reads the file itself and not the store. As no test flushes explicitly before calling
        // this, it also shows that Save has already written to disk.
        std::ifstream in(dir.path() / "prefs.json");
        std::stringstream ss;
        ss << in.rdbuf();
        return engine::Json::parse(ss.str());
    }
    TempDir dir;
};

namespace {
enum class Kind { Integer, Float, Text };
struct SaveCase {
    const char* name;
    // A closure per case, because the overload or template Save uses depends on the static type of
    // the argument, which a table of values would lose.
    std::function<void(const std::string& key)> save;
    // Checked apart from the value, as an integer 5 and a float 5.0 can compare equal as JSON
    // numbers.
    Kind kind;
    engine::Json stored;
};
}  // namespace

TEST_F(SysPlayerPrefsTest, SaveChoosesTheSetterByTheValuesExactType) {
    // Three outcomes are expected. int32, int64 and uint32 become integers held to the signed
    // 32-bit range, so 10000000000 and 4000000000 both end as 2147483647 and -10000000000 as
    // -2147483648. A float stays a float. The other types here, among them double, bool, int16 and
    // uint64, are stored as text.
    const SaveCase cases[] = {
        {"std::string", [](auto& k) { SysPlayerPrefs::Save(k, std::string("abc")); }, Kind::Text, "abc"},
        {"string literal", [](auto& k) { SysPlayerPrefs::Save(k, "文字"); }, Kind::Text, "文字"},
        {"int32", [](auto& k) { SysPlayerPrefs::Save(k, int32_t(5)); }, Kind::Integer, 5},
        {"int64", [](auto& k) { SysPlayerPrefs::Save(k, int64_t(-7)); }, Kind::Integer, -7},
        {"long long", [](auto& k) { SysPlayerPrefs::Save(k, 9LL); }, Kind::Integer, 9},
        {"uint32", [](auto& k) { SysPlayerPrefs::Save(k, uint32_t(5)); }, Kind::Integer, 5},
        {"int64 above the 32-bit range", [](auto& k) { SysPlayerPrefs::Save(k, int64_t(10000000000)); },
         Kind::Integer, INT32_MAX},
        {"int64 below the 32-bit range", [](auto& k) { SysPlayerPrefs::Save(k, int64_t(-10000000000)); },
         Kind::Integer, INT32_MIN},
        {"uint32 above the 32-bit signed range",
         [](auto& k) { SysPlayerPrefs::Save(k, uint32_t(4000000000u)); }, Kind::Integer, INT32_MAX},
        {"float", [](auto& k) { SysPlayerPrefs::Save(k, 5.0f); }, Kind::Float, 5.0},
        {"double", [](auto& k) { SysPlayerPrefs::Save(k, 5.5); }, Kind::Text, "5.5"},
        {"bool true", [](auto& k) { SysPlayerPrefs::Save(k, true); }, Kind::Text, "True"},
        {"bool false", [](auto& k) { SysPlayerPrefs::Save(k, false); }, Kind::Text, "False"},
        {"int16", [](auto& k) { SysPlayerPrefs::Save(k, int16_t(5)); }, Kind::Text, "5"},
        {"uint64", [](auto& k) { SysPlayerPrefs::Save(k, uint64_t(5)); }, Kind::Text, "5"},
        {"JSON value",
         [](auto& k) {
             SysPlayerPrefs::Save(k, engine::Json{{"a", 1}});
         },
         Kind::Text, "{\"a\":1}"},
    };
    for (const SaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A key for each case, so that a Save that wrote nothing cannot pass on the value of an
        // earlier case.
        const std::string key = std::string("key ") + c.name;
        c.save(key);
        const engine::Json value = onDisk().at(key);
        switch (c.kind) {
            case Kind::Integer:
                EXPECT_TRUE(value.is_number_integer()) << value;
                break;
            case Kind::Float:
                EXPECT_TRUE(value.is_number_float()) << value;
                break;
            case Kind::Text:
                EXPECT_TRUE(value.is_string()) << value;
                break;
        }
        EXPECT_EQ(value, c.stored);
    }
}

TEST_F(SysPlayerPrefsTest, ReadsGiveEmptyValuesForAbsentKeysAndTypedValuesOtherwise) {
    // Nothing has been saved yet, so these reads show the empty value of each type: an empty text
    // or zero.
    EXPECT_EQ(SysPlayerPrefs::GetValue("uuid"), "");
    EXPECT_EQ(SysPlayerPrefs::GetValue<float>("local_version"), 0.f);
    EXPECT_EQ(SysPlayerPrefs::GetValue<int>("n"), 0);
    EXPECT_EQ(SysPlayerPrefs::GetValue<double>("d"), 0.0);

    SysPlayerPrefs::Save("uuid", "c0ffee");
    SysPlayerPrefs::Save("local_version", 1.25f);
    SysPlayerPrefs::Save("n", int64_t(12));
    // Stored as text, unlike the float above, so the equality further down also shows that the
    // text keeps enough digits to give back exactly 0.1.
    SysPlayerPrefs::Save("d", 0.1);
    SysPlayerPrefs::Save("b", true);
    engine::Preferences::instance().open(dir.path());
    EXPECT_EQ(SysPlayerPrefs::GetValue("uuid"), "c0ffee");
    EXPECT_EQ(SysPlayerPrefs::GetValue<std::string>("uuid"), "c0ffee");
    EXPECT_EQ(SysPlayerPrefs::GetValue<float>("local_version"), 1.25f);
    EXPECT_EQ(SysPlayerPrefs::GetValue<int64_t>("n"), 12);
    EXPECT_EQ(SysPlayerPrefs::GetValue<double>("d"), 0.1);
    EXPECT_TRUE(SysPlayerPrefs::GetValue<bool>("b"));
    // A value read through another getter than its own reads as empty.
    EXPECT_EQ(SysPlayerPrefs::GetValue("n"), "");
    // "uuid" holds text that is not a number. Both reads give zero and do not throw.
    EXPECT_EQ(SysPlayerPrefs::GetValue<int>("uuid"), 0);
    EXPECT_EQ(SysPlayerPrefs::GetValue<double>("uuid"), 0.0);

    // After the clearing the file still has to parse, as an object without keys, and the old value
    // must not come back when the store is opened again.
    SysPlayerPrefs::ClearAll();
    engine::Preferences::instance().open(dir.path());
    EXPECT_EQ(SysPlayerPrefs::GetValue("uuid"), "");
    EXPECT_EQ(onDisk(), engine::Json::object());
}

TEST_F(SysPlayerPrefsTest, ABoolReadsBackFromItsOwnTextAndFromAnEarlierInstallsLowerCase) {
    SysPlayerPrefs::Save("saved true", true);
    SysPlayerPrefs::Save("saved false", false);
    // Texts as a file from an earlier install, or edited by hand, may hold them.
    struct Case {
        const char* stored;
        bool value;
    };
    // The whole text has to be "true" in some mix of cases. "1" and "yes" do not count, and
    // neither does a longer text such as "True " with its trailing space or "truer".
    const Case cases[] = {{"True", true}, {"true", true}, {"TRUE", true}, {"False", false}, {"false", false},
                          {"1", false},   {"", false},    {"yes", false}, {"True ", false}, {"truer", false}};
    // Saved as std::string so that the bytes reach the store as they stand; the bool path would
    // write just "True" or "False". The text is part of the key, which keeps the ten entries
    // apart.
    for (const Case& c : cases) SysPlayerPrefs::Save(std::string("text ") + c.stored, std::string(c.stored));
    engine::Preferences::instance().open(dir.path());
    EXPECT_TRUE(SysPlayerPrefs::GetValue<bool>("saved true"));
    EXPECT_FALSE(SysPlayerPrefs::GetValue<bool>("saved false"));
    EXPECT_FALSE(SysPlayerPrefs::GetValue<bool>("never saved"));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.stored + "\"");
        EXPECT_EQ(SysPlayerPrefs::GetValue<bool>(std::string("text ") + c.stored), c.value);
    }
}
