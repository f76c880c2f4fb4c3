/*
 * Turns the game's ad requests into SDK calls. A load builds an ad unit, sized from screenSize
 * where the kind needs it, and hands it over with a new callback that points back to this service;
 * the outcome arrives later through that callback. The show methods for reward, fullscreen, splash
 * and interstitial ads refuse with a log line and a toast until the kind's ready flag is set. Feed
 * ads have no such flag: a count of closes, copied into each request, decides whether a late ad
 * may still appear. Fixed placements come from the settings.
 */
#include "ads/CSJFunctionScript.h"

#include <cmath>
#include <limits>
#include <sstream>

#include "ads/AdLogTexts.h"
#include "ads/AdToast.h"
#include "ads/BannerAdCallback.h"
#include "ads/BannerAdInteractionCallback.h"
#include "ads/FeedAdListener.h"
#include "ads/FullScreenVideoAdCallback.h"
#include "ads/FullScreenVideoAdInteractionCallback.h"
#include "ads/InterstitialAdCallback.h"
#include "ads/InterstitialAdInteractionCallback.h"
#include "ads/RewardAdInteractionListener.h"
#include "ads/RewardVideoAdListener.h"
#include "ads/SplashAdInteractionListener.h"
#include "ads/SplashAdListener.h"
#include "core/Settings.h"
#include "engine/Log.h"
#include "engine/ads/AdSdk.h"
#include "engine/ads/AdUnit.h"

using engine::ads::AdSdk;
using engine::ads::AdUnitBuilder;

namespace {

// Shared by the normal and the express splash load, so a change affects both.
constexpr int kSplashTimeout = 3;

// A size in pixels truncated toward zero; a value out of range (or NaN) gives 0.
int truncated(float v) {
    // Written as a negated "less than" because each comparison with NaN is false, which sends NaN
    // into this branch too. The limit rounds up to 2147483648 as a float, so the strict comparison
    // keeps the cast below in range.
    if (!(std::fabs(v) < float(std::numeric_limits<int>::max()))) return 0;
    // The cast drops the fraction: 749.9 gives 749 and -3.7 gives -3.
    return int(v);
}

// A text setting of the settings file; logs and gives nothing when it is missing.
std::optional<std::string> textSetting(const char* key) {
    // Read anew on each call, so nothing is cached here between requests.
    const engine::Json& raw = Settings::current().raw;
    if (raw.is_object()) {
        auto it = raw.find(key);
        // Only presence and type are checked: an empty text is returned as a found setting.
        if (it != raw.end() && it->is_string()) return it->get<std::string>();
    }
    // Reached in three cases: the settings are not an object, the key is absent, or its value is
    // not a text. The message names the key but not the value.
    engine::log::error(std::string("ad setting \"") + key + "\" is missing or not a text");
    return std::nullopt;
}

// The common refusal of the show methods: the log gets the prefixed text, the player sees the bare
// one.
void gateFailed(const char* text) {
    engine::log::info(std::string(AdLogTexts::kPrefix) + text);
    AdToast::show(text);
}

}  // namespace

// The instance is never deleted, so the raw service pointers held by callbacks and queued bodies
// stay valid until the process ends.
CSJFunctionScript& CSJFunctionScript::getInstance() {
    // A function-local static is made once, under the compiler's lock.
    static CSJFunctionScript* instance = new CSJFunctionScript();  // kept until the process ends
    return *instance;
}

// The option getters go through here, which puts off asking the SDK for its manager until the
// first option is needed. Later calls reuse the stored pointer.
engine::ads::AdManager& CSJFunctionScript::manager() {
    if (!mAdManager) mAdManager = AdSdk::instance().getAdManager();
    return *mAdManager;
}

std::shared_ptr<const engine::ads::RewardVideoOption> CSJFunctionScript::getRewardVideoOption(bool muted) {
    return manager().getRewardVideoOption(muted);
}

std::shared_ptr<const engine::ads::VideoOption> CSJFunctionScript::getVideoOption(bool express2, bool muted) {
    return manager().getVideoOption(express2, muted);
}

std::shared_ptr<const engine::ads::NativeAdOptions> CSJFunctionScript::getNativeAdOptions() {
    return manager().getNativeAdOptions();
}

void CSJFunctionScript::LoadExpressRewardAdV(const std::string& codeId, int64_t user_id) {
    engine::log::info("<Mirel Log>...Load ExpressReward Vertical");
    LoadRewardAd(codeId, true, user_id);
}

// Shared by the vertical, horizontal and normal reward loads; getExpress is what tells them apart
// here. The reward name and amount are fixed, and the user id is sent as decimal text.
void CSJFunctionScript::LoadRewardAd(const std::string& unitID, bool getExpress, int64_t user_id) {
    auto unit = AdUnitBuilder()
                    .setCodeId(unitID)
                    .setImageAcceptedSize(truncated(screenSize.x), truncated(screenSize.y))
                    .setRewardName("100")
                    .setRewardAmount(100)
                    .setUserID(std::to_string(user_id))
                    .setMediaExtra("media_extra")
                    .setExpressAd(getExpress)
                    .setRewardVideoOption(getRewardVideoOption(true))
                    .build();
    // The call only starts the load. A ShowRewardAd right after it is still refused unless the
    // flag and the SDK both report an ad ready.
    AdSdk::instance().loadRewardVideoAd(unit, std::make_shared<RewardVideoAdListener>(this));
}

void CSJFunctionScript::ShowRewardAd() {
    // Both checks must pass: the flag records that a load reported success, and the SDK confirms
    // that it still has an ad to show. With the flag false the SDK is not asked.
    if (!rewardVideoAdLoadSuccess || !AdSdk::instance().rewardVideoAdReady()) {
        gateFailed("请先加载广告或等广告加载完成");
        return;
    }
    AdSdk::instance().showRewardVideoAd(std::make_shared<RewardAdInteractionListener>(this));
    // Using up the flag makes the next ShowRewardAd wait for another load to report success.
    rewardVideoAdLoadSuccess = false;
}

void CSJFunctionScript::LoadExpressFullscreenV(const std::string& codeId, bool isHalf) {
    LoadFullscreenAd(codeId, true, isHalf);
}

void CSJFunctionScript::LoadFullscreenAd(const std::string& unitID, bool express2, bool isHalf) {
    // Halving both sides gives a quarter of the area: 750 by 1334 becomes 375 by 667. The size is
    // halved before truncation, so an odd 1335 becomes 667.5 and then 667.
    engine::Vec2 size = isHalf ? screenSize * 0.5f : screenSize;
    auto unit = AdUnitBuilder()
                    .setCodeId(unitID)
                    .setExpress2(express2)
                    .setImageAcceptedSize(truncated(size.x), truncated(size.y))
                    .setVideoOption(getVideoOption(express2, false))
                    .build();
    AdSdk::instance().loadFullScreenVideoAd(unit, std::make_shared<FullScreenVideoAdCallback>(this));
}

void CSJFunctionScript::ShowFullscreenAd() {
    if (!fullVideoAdLoadSuccess || !AdSdk::instance().fullScreenVideoAdReady()) {
        gateFailed("请先加载广告或等待广告加载完成");
        return;
    }
    // The scene values travel as texts, hence the conversion of the numeric scene type.
    AdSdk::SceneInfo scene = {
        {AdSdk::kSceneTypeKey, std::to_string(AdSdk::kSceneTypeCustom)},
        {AdSdk::kSceneDescriptionKey, "custom info"},
    };
    AdSdk::instance().showFullScreenVideoAd(std::make_shared<FullScreenVideoAdInteractionCallback>(this),
                                            scene);
}

void CSJFunctionScript::LoadNormalSplashAd(const std::string& codeId) {
    engine::log::info("LoadNormalSplashAd========" + codeId);
    auto unit = AdUnitBuilder()
                    .setCodeId(codeId)
                    .setSplashButtonType(engine::ads::SplashButtonType::FullScreen)
                    .setDownloadType(engine::ads::DownloadType::NoPopup)
                    .setImageAcceptedSize(truncated(screenSize.x), truncated(screenSize.y))
                    .setExpressAd(false)
                    .setSplashButtonType(engine::ads::SplashButtonType::FullScreen)
                    .build();
    // The fallback is handed over before the load starts. When its settings are missing it is
    // skipped, but the load still goes ahead.
    SetSplashUserData();
    AdSdk::instance().loadSplashAd(unit, std::make_shared<SplashAdListener>(this), kSplashTimeout);
}

void CSJFunctionScript::SetSplashUserData() {
    // Both settings are read before either is checked, so two missing keys give two error lines in
    // one run.
    auto appId = textSetting("ad_splash_fallback_app_id");
    auto placementId = textSetting("ad_splash_fallback_placement_id");
    // This line comes before the check, so value_or keeps it valid when the placement is missing;
    // it then ends in nothing.
    engine::log::info("=========SetSplashUserData==========" + placementId.value_or(""));
    // The SDK gets the pair or nothing: one id without the other is not passed on.
    if (!appId || !placementId) return;
    AdSdk::instance().setSplashFallback(AdSdk::kOwnNetwork, *appId, *placementId);
}

void CSJFunctionScript::ShowSplashAd() {
    if (!splashAdLoadSuccess) {
        gateFailed("请先加载广告或等待广告加载完成");
        return;
    }
    AdSdk::instance().showSplashAd(std::make_shared<SplashAdInteractionListener>(this));
}

void CSJFunctionScript::LoadExpressNativeAdBottom(const std::string& codeId) {
    auto unit = AdUnitBuilder()
                    .setCodeId(codeId)
                    .setNativeAdOptions(getNativeAdOptions())
                    .setExpressAd(true)
                    .setVideoOption(getVideoOption(false, false))
                    .setExpressViewAcceptedSize(750, 330)
                    .setAdCount(1)
                    .build();
    // Half the ad's height of 330 above the bottom edge, measured from the screen's centre: a
    // height of 1334 gives 165 - 667 = -502. FeedAdListener only logs this point; it does not
    // position the ad by it.
    const engine::Vec2 showPoint{0, 165 - screenSize.y / 2};
    // The present close count goes along with the request. If closeNavitiveAd raises it before the
    // ad arrives, the listener disposes the ad instead of showing it.
    AdSdk::instance().loadFeedAd(unit, std::make_shared<FeedAdListener>(this, showPoint, nativeAdCloses));
    // Set as soon as the load is requested, so it describes the latest request and not necessarily
    // the ad on screen.
    nativeAdExpressed = true;
}

void CSJFunctionScript::closeNavitiveAd() {
    engine::log::info("disposeNativeAd@@@@@@@start");
    // Counted even when no ad is on screen, because a load may still be under way and must be
    // recognised as outdated when it ends.
    ++nativeAdCloses;
    if (aNativeAd) {
        // The handle may be unset, in which case an empty text is logged. It is for printing only;
        // the ad is disposed through aNativeAd.
        engine::log::info("this.aNativeAd" + (mNativeAd ? mNativeAd->text() : std::string()));
        aNativeAd->dispose();
        // Forgotten once disposed, so a second close does not dispose it again.
        aNativeAd = nullptr;
    }
    engine::log::info("disposeNativeAd@@@@@@@@@@@finish");
}

void CSJFunctionScript::LoadExpressRewardAdH(int64_t user_id) {
    engine::log::info("<Mirel Log>...Load ExpressReward Horizontal");
    // The condition tests whether the setting was found. If it was not, textSetting has already
    // logged the error and no load starts.
    if (auto id = textSetting("ad_fixed_reward_video_placement_id")) LoadRewardAd(*id, true, user_id);
}

// Reads the same placement as LoadExpressRewardAdH and differs from it in asking for a non-express
// ad.
void CSJFunctionScript::LoadNormalRewardAdV(int64_t user_id) {
    engine::log::info("<Mirel Log>...Load NormalReward Vertical");
    if (auto id = textSetting("ad_fixed_reward_video_placement_id")) LoadRewardAd(*id, false, user_id);
}

void CSJFunctionScript::LoadNormalNativeAdBottom() {
    auto id = textSetting("ad_fixed_bottom_native_placement_id");
    if (!id) return;
    // A non-express ad gives its size as an accepted image size, where the express variants use
    // the express view size.
    auto unit = AdUnitBuilder()
                    .setCodeId(*id)
                    .setNativeAdOptions(getNativeAdOptions())
                    .setExpressAd(false)
                    .setVideoOption(getVideoOption(false, false))
                    .setImageAcceptedSize(750, 400)
                    .setAdCount(1)
                    .build();
    // Same reckoning as for the express ad, with half of 400: a screen height of 1334 gives 200 -
    // 667 = -467.
    const engine::Vec2 showPoint{0, 200 - screenSize.y / 2};
    AdSdk::instance().loadFeedAd(unit, std::make_shared<FeedAdListener>(this, showPoint, nativeAdCloses));
    nativeAdExpressed = false;
}

// Follows the same close-count rule as the bottom feed ads: a close before the ad arrives keeps it
// off the screen.
void CSJFunctionScript::LoadExpressNativeAdMiddle(const std::string& codeId) {
    auto unit =
        AdUnitBuilder()
            .setCodeId(codeId)
            .setNativeAdOptions(getNativeAdOptions())
            .setExpressAd(true)
            .setVideoOption(getVideoOption(false, false))
            .setExpressViewAcceptedSize(float(truncated(screenSize.x)), float(truncated(screenSize.y)))
            .setAdCount(1)
            .build();
    AdSdk::instance().loadFeedAd(unit,
                                 std::make_shared<FeedAdListener>(this, engine::Vec2{0, 0}, nativeAdCloses));
    nativeAdExpressed = true;
}

// Shares its placement setting with LoadNormalFullscreenV; the two differ only in the express
// argument. Both ask for the full screen size.
void CSJFunctionScript::LoadExpressFullscreenH() {
    if (auto id = textSetting("ad_fixed_fullscreen_placement_id")) LoadFullscreenAd(*id, true, false);
}

void CSJFunctionScript::LoadNormalFullscreenV() {
    if (auto id = textSetting("ad_fixed_fullscreen_placement_id")) LoadFullscreenAd(*id, false, false);
}

void CSJFunctionScript::LoadInterstitalAd(const std::string&) {}

// The sides are truncated first and then halved as integers, so 750 by 1334 gives 375 by 667. The
// ad is requested as express whatever express2 says; that argument goes to the video option and
// the unit's own express2 setting.
void CSJFunctionScript::LoadInterstitalAd(bool express2, const std::string& unitID, bool) {
    auto unit = AdUnitBuilder()
                    .setCodeId(unitID)
                    .setImageAcceptedSize(truncated(screenSize.x) / 2, truncated(screenSize.y) / 2)
                    .setExpressAd(true)
                    .setVideoOption(getVideoOption(express2, false))
                    .setExpress2(express2)
                    .build();
    AdSdk::instance().loadInterstitialAd(unit, std::make_shared<InterstitialAdCallback>(this));
}

void CSJFunctionScript::ShowInterstitalAd() {
    // As with reward ads, the service's flag and the SDK's own state must agree before anything is
    // shown.
    if (!interstitialAdLoadSuccess || !AdSdk::instance().interstitialAdReady()) {
        gateFailed("请先加载广告或等待广告加载完成");
        return;
    }
    AdSdk::instance().showInterstitialAd(std::make_shared<InterstitialAdInteractionCallback>(this));
}

// The express counterpart of LoadNormalSplashAd: same fallback, listener and timeout, but with a
// download bar button, a download popup and an express view size.
void CSJFunctionScript::LoadExpressSplashAd(const std::string& unitID) {
    auto unit =
        AdUnitBuilder()
            .setCodeId(unitID)
            .setSplashButtonType(engine::ads::SplashButtonType::DownloadBar)
            .setDownloadType(engine::ads::DownloadType::Popup)
            .setExpressAd(true)
            .setExpressViewAcceptedSize(float(truncated(screenSize.x)), float(truncated(screenSize.y)))
            .setSplashButtonType(engine::ads::SplashButtonType::DownloadBar)
            .build();
    SetSplashUserData();
    AdSdk::instance().loadSplashAd(unit, std::make_shared<SplashAdListener>(this), kSplashTimeout);
}

void CSJFunctionScript::LoadBannerAd(const std::string& codeId) {
    // The accepted size is fixed at 750 by 400 and does not follow screenSize.
    auto unit =
        AdUnitBuilder().setCodeId(codeId).setAutoRefreshTime(10).setImageAcceptedSize(750, 400).build();
    // Both listeners are handed over with the load, because the SDK shows the banner itself and no
    // later show call could attach the second one.
    AdSdk::instance().loadBannerAd(unit, std::make_shared<BannerAdCallback>(this),
                                   std::make_shared<BannerAdInteractionCallback>(this));
}

void CSJFunctionScript::LauchVisiableTestTool() {
    AdSdk::instance().launchVisualDebugTool();
    engine::log::error("<Mirel Log>开启可视化测试工具");
}

void CSJFunctionScript::setUserSegment() {
    engine::ads::UserSegment segment;
    segment.userId = "1234";
    segment.channel = "Apple";
    segment.subChannel = "AppleStore";
    segment.userGroup = "group1";
    segment.age = 30;
    segment.gender = engine::ads::Gender::Female;
    segment.customData = {{"key1", "value1"}, {"key2", "value2"}, {"key3", "value3"}};
    AdSdk::instance().setUserSegment(segment);

    std::string custom = "{";
    for (const auto& [key, value] : segment.customData) {
        // A size above 1 means that an entry already follows the opening brace, so the separator
        // goes before each entry but the first, as in "{a=1, b=2}".
        if (custom.size() > 1) custom += ", ";
        custom += key + "=" + value;
    }
    custom += "}";
    engine::log::error(
        "<Mirel Log>setUserSegment completed.请在埋点中验证设置成功(测试验证):userID:" + segment.userId +
        ", channel:" + segment.channel + ", age:" + std::to_string(segment.age) + ", custom:" + custom);
}

void CSJFunctionScript::setThemeMode(engine::ads::ThemeStatus status) {
    AdSdk::instance().setThemeStatus(status);
    engine::log::error(std::string("<Mirel Log>themeStatus change to: ") +
                       engine::ads::themeStatusName(status));
}

void CSJFunctionScript::setPrivacyConfig() {
    engine::ads::PrivacyConfig next;
    // The first call has no record to invert and sets only four fields, leaving the others at the
    // defaults of PrivacyConfig.
    if (privacyConfig) {
        const engine::ads::PrivacyConfig& old = *privacyConfig;
        next.limitPersonalAds = !old.limitPersonalAds;
        next.canUseLocation = !old.canUseLocation;
        // The coordinates follow the inverted location flag: if it was on, it is now off and both
        // become 0; if it was off, both become 0.5.
        next.longitude = old.canUseLocation ? 0 : 0.5;
        next.latitude = old.canUseLocation ? 0 : 0.5;
        next.notAdult = !old.notAdult;
        next.limitProgrammaticAds = !old.limitProgrammaticAds;
        next.canUsePhoneState = !old.canUsePhoneState;
        next.canUseWifiState = !old.canUseWifiState;
        next.canWriteExternalStorage = !old.canWriteExternalStorage;
    } else {
        next.longitude = 0.5;
        next.latitude = 0.5;
        next.canUseWifiState = true;
        next.canWriteExternalStorage = true;
    }
    // Stored only once the new record is complete, because `old` refers into privacyConfig. The
    // next call inverts this record, so the third call's flags equal the first's.
    privacyConfig = next;
    AdSdk::instance().setPrivacyConfig(next);

    using T = AdLogTexts;
    const std::string line =
        std::string("<Mirel Log>...SetPrivacyConfig；limitPersonalAds:") +
        T::boolText(next.limitPersonalAds) + "；canUseLocation:" + T::boolText(next.canUseLocation) +
        "；SetLongitude:" + T::number(next.longitude) + "；SetLatitude:" + T::number(next.latitude) +
        "；SetNotAdult:" + T::boolText(next.notAdult) +
        "；SetLimitProgrammaticAds:" + T::boolText(next.limitProgrammaticAds) +
        "；canUsePhoneState:" + T::boolText(next.canUsePhoneState) +
        "；canUseWifiState:" + T::boolText(next.canUseWifiState) +
        "；canUseWriteExternal:" + T::boolText(next.canWriteExternalStorage);
    AdSdk::instance().debugLog(line);
    AdToast::show(line);
}
