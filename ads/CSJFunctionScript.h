#pragma once
// The ad service: the one object through which the game talks to the ad SDK. Each request
// builds a new ad unit for the placement it is given and loads it; the callback that reports
// the ad ready shows it at once. Nothing is preloaded, queued or retried.
//
// Main thread only: the SDK's callbacks reach the service only through AdHandoff.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/Math.h"
#include "engine/ads/AdListeners.h"
#include "engine/ads/AdManager.h"
#include "engine/ads/AdTypes.h"
#include "engine/ads/FeedAd.h"

class CSJFunctionScript : public engine::ads::Dispatcher {
  public:
    // The SDK's callbacks, one class per listener, each in its own file.
    class RewardVideoAdListener;
    class RewardAdInteractionListener;
    class FullScreenVideoAdCallback;
    class FullScreenVideoAdInteractionCallback;
    class SplashAdListener;
    class SplashAdInteractionListener;
    class FeedAdListener;
    class NativeAdInteractionCallback;
    class BannerAdCallback;
    class BannerAdInteractionCallback;
    class InterstitialAdCallback;
    class InterstitialAdInteractionCallback;
    class NativeAdListener;
    class AppDownloadListener;

    // The one service, made on first use and kept until the process ends.
    static CSJFunctionScript& getInstance();

    // The screen size in pixels; GameEnv sets it when it wakes. Every ad size is computed
    // from it at request time.
    static inline engine::Vec2 screenSize{750, 1334};
    // Ready flags: set by a kind's ready callback right before it shows the ad.
    static inline bool rewardVideoAdLoadSuccess = false;
    static inline bool fullVideoAdLoadSuccess = false;
    static inline bool splashAdLoadSuccess = false;
    static inline bool interstitialAdLoadSuccess = false;

    // Fetched on the first option request, then kept.
    std::shared_ptr<engine::ads::AdManager> mAdManager;
    // The feed ad shown last, until closeNavitiveAd disposes it.
    std::shared_ptr<engine::ads::FeedAd> aNativeAd;
    // How often closeNavitiveAd has run: a feed ad asked for before the latest close, and
    // loaded only after it, is not shown (its window is gone).
    uint64_t nativeAdCloses = 0;
    // The raw handle of the first ad of the last feed load; only printed.
    std::optional<engine::ads::RawAd> mNativeAd;
    bool nativeAdExpressed = false;
    // A single native ad; nothing in the game loads one, the feed interaction clears them.
    std::shared_ptr<engine::ads::FeedAd> nativeAd;
    std::shared_ptr<engine::ads::FeedAd> expressNativeAd;
    // The privacy record handed to the SDK last (setPrivacyConfig).
    std::optional<engine::ads::PrivacyConfig> privacyConfig;

    void LoadExpressRewardAdV(const std::string& codeId, int64_t user_id);
    void LoadRewardAd(const std::string& unitID, bool getExpress, int64_t user_id);
    void ShowRewardAd();

    void LoadExpressFullscreenV(const std::string& codeId, bool isHalf);
    void LoadFullscreenAd(const std::string& unitID, bool express2, bool isHalf);
    void ShowFullscreenAd();

    void LoadNormalSplashAd(const std::string& codeId);
    // Hands the SDK the fallback splash source of the settings.
    void SetSplashUserData();
    void ShowSplashAd();

    void LoadExpressNativeAdBottom(const std::string& codeId);
    // Disposes the feed ad shown last; a feed ad still loading will not be shown.
    void closeNavitiveAd();

    std::shared_ptr<const engine::ads::RewardVideoOption> getRewardVideoOption(bool muted);
    std::shared_ptr<const engine::ads::VideoOption> getVideoOption(bool express2, bool muted);
    std::shared_ptr<const engine::ads::NativeAdOptions> getNativeAdOptions();

    void FunctionDispatch(const std::string&) override {}

    // The operations below are reached by no window or event of the game. Those that load
    // from a fixed placement read it from the settings ("ad_fixed_..._placement_id") and
    // load nothing, with a logged error, when it is missing.
    void closeAllAd() { closeNavitiveAd(); }
    void LoadExpressRewardAdH(int64_t user_id);
    void LoadNormalRewardAdV(int64_t user_id);
    // A feed ad at the bottom, laid out by the game (not express).
    void LoadNormalNativeAdBottom();
    // An express feed ad the size of the screen.
    void LoadExpressNativeAdMiddle(const std::string& codeId);
    void LoadExpressFullscreenH();
    void LoadNormalFullscreenV();
    // Does nothing.
    void LoadInterstitalAd(const std::string& codeId);
    // A quarter-screen interstitial (half the width and half the height); `isHalf` is not
    // read. The loaded ad is only marked ready: ShowInterstitalAd shows it.
    void LoadInterstitalAd(bool express2, const std::string& unitID, bool isHalf);
    void ShowInterstitalAd();
    void LoadExpressSplashAd(const std::string& unitID);
    void LoadBannerAd(const std::string& codeId);
    void LauchVisiableTestTool();
    // Hands the SDK a user segment of fixed sample values.
    void setUserSegment();
    void setThemeMode(engine::ads::ThemeStatus status);
    // The first call hands the SDK a fixed record, each later one the previous record with
    // every flag inverted.
    void setPrivacyConfig();
    void getSystemLocationPrivilege() {}

  private:
    CSJFunctionScript() = default;
    engine::ads::AdManager& manager();
};
