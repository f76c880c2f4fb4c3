#include <gtest/gtest.h>

#include "standin/Options.h"

TEST(StandinOptionsTest, ParsesItsFlagsAndRefusesBadOnes) {
    std::string error;
    auto o = standin::Options::parse(
        {"--port", "0", "--settings", "/x/s.json", "--data", "/d", "--seed", "4294967295"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->seed, 4294967295u);
    EXPECT_EQ(o->port, 0);
    EXPECT_EQ(o->settingsFile, "/x/s.json");
    EXPECT_EQ(o->dataDir, "/d");
    auto defaults = standin::Options::parse({}, error);
    ASSERT_TRUE(defaults);
    EXPECT_EQ(defaults->port, 8600);
    EXPECT_EQ(defaults->settingsFile, Settings::defaultFile());
    EXPECT_EQ(defaults->seed, std::nullopt);

    const std::vector<std::vector<std::string>> bad = {
        {"--port"},       {"--port", "abc"}, {"--port", "-1"}, {"--port", "65536"}, {"--port", "80x"},
        {"--verbose"},    {"--settings"},    {"--seed"},       {"--seed", "-1"},    {"--seed", "4294967296"},
        {"--seed", "7x"},
    };
    for (auto& args : bad) {
        SCOPED_TRACE(args.back());
        error.clear();
        EXPECT_FALSE(standin::Options::parse(args, error));
        EXPECT_FALSE(error.empty());
    }
}
