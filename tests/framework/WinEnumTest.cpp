#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "framework/WinEnum.h"

// Templates, logs ("show window <name>") and the window registry go by these names and
// numbers, so each must stay as it is; a number that is no id is written as a number.
TEST(WinEnum, EachIdKeepsItsNumberAndNameAndOtherNumbersAreWrittenInDecimal) {
    struct Case {
        WinEnum id;
        int32_t value;
        const char* name;
    };
    const Case cases[] = {
        {WinEnum::Game_Main_View, 1, "Game_Main_View"},
        {WinEnum::Game_Login_View, 101, "Game_Login_View"},
        {WinEnum::Game_Public_HttpModal_view, 90002, "Game_Public_HttpModal_view"},
        {WinEnum::Game_Public_AlertView, 90005, "Game_Public_AlertView"},
        {WinEnum::GAME_RED_REWARD_RECORD, 150002, "GAME_RED_REWARD_RECORD"},
        {WinEnum::DailyCheckInView, 9080001, "DailyCheckInView"},
        {WinEnum::Game_TestView, 1000000001, "Game_TestView"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(static_cast<int32_t>(c.id), c.value);
        EXPECT_EQ(winEnumName(c.id), c.name);
    }
    for (int32_t other : {0, 4, 90004, -7, 1000000002})
        EXPECT_EQ(winEnumName(WinEnum(other)), std::to_string(other));
}
