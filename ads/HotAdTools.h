#pragma once
// The screens' way to ads: each operation picks a placement by weight from its kind's table
// and hands it to the ad service. An empty table requests nothing and returns normally.
// The only answer that comes back to the game is "close_reward_ad". Main thread only.
#include <cstdint>

class HotAdTools {
  public:
    HotAdTools() = delete;

    static void showSplashAd();
    static void showBottomAd();
    static void showRewardAd(int64_t user_id);
    static void showFullScreenAd();
    static void showHalfScreenAd();
    static void closeAllAd();
};
