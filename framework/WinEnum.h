#pragma once
// The window ids of the game.
#include <cstdint>
#include <string>

enum class WinEnum : int32_t {
    Game_Main_View = 1,
    SLOT_CITY_VIEW = 2,
    Game_Rank_View = 3,
    Game_Shop_View = 5,
    Game_Task_View = 6,
    Game_Wheel_View = 8,
    Game_Login_View = 101,
    SHOP_VIEW = 201,
    Game_Top_View = 1001,
    Game_Reconvert_spin_View = 10001,
    GAME_AD_REWARD_VIEW = 30001,
    SLOT_CITY_MAPS_VIEW = 30002,
    SLOT_RED_POWER_VIEW = 30003,
    Game_Public_Prompt_View = 90001,
    Game_Public_HttpModal_view = 90002,
    Game_Public_ConfirmWindow_View = 90003,
    Game_Public_AlertView = 90005,
    Game_Public_XYView = 90006,
    GAME_USER_INFO = 110001,
    GAME_USER_ID_CHECKIN = 110002,
    Game_Ad_Test_View = 110005,
    Game_Share_View = 120001,
    GAME_RED_REWARD = 150001,
    GAME_RED_REWARD_RECORD = 150002,
    GAME_ENEMY_VIEW = 160001,
    GAME_GUIDE_VIEW = 190001,
    DailyCheckInView = 9080001,
    Game_TestView = 1000000001,
};

// The member's name ("Game_Login_View"); the number in decimal for a value that is no member.
std::string winEnumName(WinEnum id);
