#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "standin/TextRules.h"

TEST(StandinTextRules, WholeNumbersOnly) {
    struct Case {
        std::optional<std::string> text;
        std::optional<int64_t> expected;
    };
    const Case cases[] = {
        {"42", 42},
        {"-7", -7},
        {"0", 0},
        {"9223372036854775807", INT64_MAX},
        {"-9223372036854775808", INT64_MIN},
        {"9223372036854775808", std::nullopt},  // one past the range
        {"+1", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"1.5", std::nullopt},
        {"12ab", std::nullopt},
        {"", std::nullopt},
        {std::nullopt, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(standin::wholeNumber(c.text), c.expected) << c.text.value_or("(absent)");
}

TEST(StandinTextRules, SecretsMatchOnlyWhole) {
    EXPECT_TRUE(standin::sameSecret("0a1b", "0a1b"));
    EXPECT_TRUE(standin::sameSecret("", ""));
    EXPECT_FALSE(standin::sameSecret("0a1b", "0a1c"));
    EXPECT_FALSE(standin::sameSecret("0a1b", "0a1"));
    EXPECT_FALSE(standin::sameSecret("0a1", "0a1b"));
    EXPECT_FALSE(standin::sameSecret("", "x"));
}
