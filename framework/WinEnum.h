#pragma once
// The window ids of the game.
#include <cstdint>
#include <string>

// Every window id with its value, once: the enum and winEnumName are both made from it, so
// a new id is one row here.
// Kept: nothing opens Game_Shop_View, GAME_GUIDE_VIEW or Game_TestView, and no window is
// registered under Game_Public_HttpModal_view (each reply closes it, which does nothing);
// the ids stay with their numbers, which the server and the templates may name.
#define REELCITY_WINDOW_IDS(X)               \
    X(Game_Main_View, 1)                     \
    X(SLOT_CITY_VIEW, 2)                     \
    X(Game_Rank_View, 3)                     \
    X(Game_Shop_View, 5)                     \
    X(Game_Task_View, 6)                     \
    X(Game_Wheel_View, 8)                    \
    X(Game_Login_View, 101)                  \
    X(SHOP_VIEW, 201)                        \
    X(Game_Top_View, 1001)                   \
    X(Game_Reconvert_spin_View, 10001)       \
    X(GAME_AD_REWARD_VIEW, 30001)            \
    X(SLOT_CITY_MAPS_VIEW, 30002)            \
    X(SLOT_RED_POWER_VIEW, 30003)            \
    X(Game_Public_Prompt_View, 90001)        \
    X(Game_Public_HttpModal_view, 90002)     \
    X(Game_Public_ConfirmWindow_View, 90003) \
    X(Game_Public_AlertView, 90005)          \
    X(Game_Public_XYView, 90006)             \
    X(GAME_USER_INFO, 110001)                \
    X(GAME_USER_ID_CHECKIN, 110002)          \
    X(Game_Ad_Test_View, 110005)             \
    X(Game_Share_View, 120001)               \
    X(GAME_RED_REWARD, 150001)               \
    X(GAME_RED_REWARD_RECORD, 150002)        \
    X(GAME_ENEMY_VIEW, 160001)               \
    X(GAME_GUIDE_VIEW, 190001)               \
    X(DailyCheckInView, 9080001)             \
    X(Game_TestView, 1000000001)

enum class WinEnum : int32_t {
#define REELCITY_WINDOW_ID_MEMBER(name, value) name = value,
    REELCITY_WINDOW_IDS(REELCITY_WINDOW_ID_MEMBER)
#undef REELCITY_WINDOW_ID_MEMBER
};

// The member's name ("Game_Login_View"); the number in decimal for a value that is no member.
std::string winEnumName(WinEnum id);
