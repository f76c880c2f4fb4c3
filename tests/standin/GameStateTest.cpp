#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "EngineFixture.h"
#include "standin/GameState.h"

TEST(StandinGameState, TableDataThatIsNotObjectsOfRowArraysStopsTheStart) {
    struct Case {
        const char* what;
        const char* content;  // null: no file
        const char* message;
    };
    const Case cases[] = {
        {"missing", nullptr, "cannot read table data"},
        {"not JSON", "{ broken", "is not a JSON object"},
        {"an array", "[]", "is not a JSON object"},
        {"a table that is no array", R"({"CONFIG_MAP": {"Id": 1}})", "table CONFIG_MAP"},
        {"a row that is no object", R"({"CONFIG_GAME": [{"Id": 4}, 5]})", "table CONFIG_GAME"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        if (c.content) std::ofstream(dir.path() / "ad_data.json") << c.content;
        std::string error;
        EXPECT_EQ(standin::GameState::load(dir.path(), error), nullptr);
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
    TempDir dir;
    std::ofstream(dir.path() / "ad_data.json")
        << R"({"CONFIG_GAME": [{"Id": 4, "value": 30}], "CONFIG_MAP": []})";
    std::string error;
    auto state = standin::GameState::load(dir.path(), error);
    ASSERT_TRUE(state) << error;
    EXPECT_EQ(state->tableValue("CONFIG_GAME", 4, "value", -1), 30);
    EXPECT_EQ(state->tableValue("CONFIG_GAME", 5, "value", -1), -1);
    EXPECT_EQ(state->tableValue("CONFIG_TASK", 1, "value", -1), -1);
}

TEST(StandinGameState, IdNumbersAreMasked) {
    struct Case {
        const char* number;
        const char* masked;
    };
    const Case cases[] = {
        {"110101199001011234", "1101**********1234"},
        {"11010119900101123X", "1101**********123X"},
        {"123456789", "1234*6789"},
        {"12345678", "********"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(standin::GameState::maskIdNumber(c.number), c.masked) << c.number;
}
