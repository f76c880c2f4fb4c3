/*
 * Checks how Settings::load turns a JSON file into settings or into a refusal with a message. Each
 * test writes settings.json into its own TempDir, or takes the shipped default file, loads it, and
 * then looks either at the returned optional or at the text left in error. A refused file gives an
 * empty optional, so the tests assert on that before they read a field.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "EngineFixture.h"
#include "core/Settings.h"
#include "engine/Preferences.h"

TEST(Settings, TheSigningTextsMustBeSixteenUpperCaseHexDigits) {
    struct Case {
        const char* key;
        const char* suffix;
        bool loads;
    };
    const Case cases[] = {
        {"3F9A1C27B64E05D8", "A7C2E91B5D3F6084", true},
        {"3f9a1c27b64e05d8", "A7C2E91B5D3F6084", false},   // lower case
        {"3F9A1C27B64E05D", "A7C2E91B5D3F6084", false},    // 15 characters
        {"3F9A1C27B64E05D8", "A7C2E91B5D3F608G", false},   // not hexadecimal
        {"3F9A1C27B64E05D8", "A7C2E91B5D3F60840", false},  // 17 characters
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.suffix);
        const auto file = dir.path() / "settings.json";
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before load opens it. Each case overwrites the file of the one before.
        std::ofstream(file) << R"({"sign_key":")" << c.key << R"(","sign_suffix":")" << c.suffix << R"("})";
        std::string error;
        auto s = Settings::load(file, error);
        // An ASSERT rather than an EXPECT, since the branch below dereferences s, which holds
        // nothing after a refusal.
        ASSERT_EQ(s.has_value(), c.loads) << error;
        if (c.loads) {
            EXPECT_EQ(s->sign_key, c.key);
            EXPECT_EQ(s->sign_suffix, c.suffix);
        } else {
            EXPECT_NE(error.find("16 upper-case hexadecimal characters"), std::string::npos) << error;
            EXPECT_EQ(error.find(c.key), std::string::npos) << "the message does not repeat the secret";
            EXPECT_EQ(error.find(c.suffix), std::string::npos) << "the message does not repeat the secret";
        }
    }
}

TEST(Settings, AFileNestedBeyondTheLimitStopsTheStartWithAMessage) {
    // Once overflowed the stack when the tree was copied into the settings.
    TempDir dir;
    const auto file = dir.path() / "settings.json";
    // 40000 nested arrays against a limit of 128. They sit under a key of no meaning beside a
    // valid server, so nothing but the depth can be the reason for the refusal.
    std::ofstream(file) << R"({"server":"http://127.0.0.1:1/","x":)" << std::string(40000, '[')
                        << std::string(40000, ']') << "}";
    std::string error;
    EXPECT_FALSE(Settings::load(file, error));
    EXPECT_NE(error.find("nested deeper than 128 levels"), std::string::npos) << error;
}

TEST(Settings, TheShippedFileCarriesValidSigningTexts) {
    std::string error;
    auto s = Settings::load(Settings::defaultFile(), error);
    ASSERT_TRUE(s) << error;
    EXPECT_EQ(s->sign_key.size(), 16u);
    EXPECT_EQ(s->sign_suffix.size(), 16u);
}

TEST(Settings, AnEmptyDataFolderIsRefusedAndOneLeftOutIsTheDefault) {
    struct Case {
        const char* file;
        // Holds both expectations: whether the load succeeds and, if it does, which folder it
        // gives.
        std::optional<std::filesystem::path> dataDir;  // nothing: refused
    };
    const Case cases[] = {
        {R"({})", engine::defaultDataDir()},
        {R"({"data_dir": "/srv/reelcity"})", std::filesystem::path("/srv/reelcity")},
        {R"({"data_dir": ""})", std::nullopt},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const auto file = dir.path() / "settings.json";
        std::ofstream(file) << c.file;
        std::string error;
        auto s = Settings::load(file, error);
        ASSERT_EQ(s.has_value(), c.dataDir.has_value()) << error;
        if (s)
            EXPECT_EQ(s->data_dir, *c.dataDir);
        else
            EXPECT_NE(error.find("\"data_dir\" is empty"), std::string::npos) << error;
    }
}
