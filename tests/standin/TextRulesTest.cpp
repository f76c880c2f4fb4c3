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

// A table's numbers may come as JSON numbers or as texts of digits, as a server may send
// them to the client; both sides must read them the same.
TEST(StandinTextRules, TableNumbersReadAsTheClientReadsThem) {
    using engine::Json;
    struct Case {
        Json value;
        std::optional<int64_t> expected;
    };
    const Case cases[] = {
        {Json(30), 30},
        {Json("30"), 30},
        {Json("-2"), -2},
        {Json("12.9"), 12},  // the client's integers cut a fraction toward zero
        {Json(12.9), 12},
        {Json("9223372036854775807"), INT64_MAX},
        {Json("9223372036854775808"), std::nullopt},
        {Json("x:30"), std::nullopt},
        {Json(""), std::nullopt},
        {Json(nullptr), std::nullopt},
        {Json(true), std::nullopt},
        {Json::array({1}), std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(standin::tableNumber(c.value), c.expected) << c.value.dump();

    const Json row = {{"keep_day", "3"}, {"value", "none"}};
    EXPECT_EQ(standin::tableNumber(row, "keep_day", 0), 3);
    EXPECT_EQ(standin::tableNumber(row, "value", -1), -1);
    EXPECT_EQ(standin::tableNumber(row, "missing", -1), -1);
    EXPECT_EQ(standin::tableNumber(Json::array(), "keep_day", -1), -1);
}

TEST(StandinTextRules, SecretsMatchOnlyWhole) {
    EXPECT_TRUE(standin::sameSecret("0a1b", "0a1b"));
    EXPECT_TRUE(standin::sameSecret("", ""));
    EXPECT_FALSE(standin::sameSecret("0a1b", "0a1c"));
    EXPECT_FALSE(standin::sameSecret("0a1b", "0a1"));
    EXPECT_FALSE(standin::sameSecret("0a1", "0a1b"));
    EXPECT_FALSE(standin::sameSecret("", "x"));
}
