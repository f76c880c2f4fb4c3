/*
 * Declares abstract listeners in pairs for most kinds of ad: one hears how a load ended, the other
 * hears the events of a show. A load ends in an error or a delivered ad, and splash loads add a
 * timeout. The ad SDK in engine/ads/AdSdk.cpp turns scripted show steps into these calls by kind,
 * so an operation added or renamed here has to be matched there.
 */
#pragma once
// The callback interfaces of the ad SDK. A caller hands a new listener to every load and
// show; the SDK keeps it (shared) until it has nothing more to report.
//
// Threads: the interaction listeners of reward videos, full-screen videos and interstitials
// are called on the SDK's worker thread; every other listener on the main thread. No listener is ever called
// inside the SDK call that caused it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ads/AdTypes.h"

namespace engine::ads {

// A forward declaration is enough, since the listeners below only pass shared pointers to it.
class FeedAd;

// A good load calls OnRewardVideoAdLoad and then OnRewardVideoAdCached. The ad joins the ready
// queue just before the second call, so a show started from the first one does not find it yet. A
// failed load calls only OnError.
class RewardVideoLoadListener {
  public:
    virtual ~RewardVideoLoadListener() = default;
    virtual void OnError(int code, const std::string& message) = 0;
    virtual void OnRewardVideoAdLoad(std::shared_ptr<const LoadedAd> ad) = 0;
    virtual void OnRewardVideoAdCached() = 0;
};

// A video watched to its end gives OnAdShow, OnRewardVerify(true), OnVideoComplete and OnAdClose,
// in that order. These calls arrive off the main thread, so an implementation must hand over any
// work that belongs to the main thread.
class RewardVideoInteractionListener {
  public:
    virtual ~RewardVideoInteractionListener() = default;
    virtual void OnViewRenderFail(int code, const std::string& message) = 0;
    virtual void OnAdShow() = 0;
    virtual void OnAdVideoBarClick() = 0;
    virtual void OnAdClose() = 0;
    virtual void OnVideoComplete() = 0;
    virtual void OnVideoError(int errCode, const std::string& errMsg) = 0;
    // A call alone does not mean a reward was earned: the argument can be false, and the video
    // still completes and closes afterwards.
    virtual void OnRewardVerify(bool rewardVerify) = 0;
    virtual void OnRewardVerifyFail() = 0;
    virtual void OnSkippedVideo() = 0;
    virtual void OnWaterfallRitFillFail(const std::string& fillFailMessageInfo) = 0;
    // When no ad was ready this is the only call of the show, so code that waits for OnAdClose
    // must end its wait here too.
    virtual void OnAdShowFailed(int errcode, const std::string& errorMsg) = 0;
};

// Follows the same two steps as the reward video load: the ad can be shown from
// OnFullScreenVideoAdCached on.
class FullScreenVideoLoadListener {
  public:
    virtual ~FullScreenVideoLoadListener() = default;
    virtual void OnError(int code, const std::string& message) = 0;
    virtual void OnFullScreenVideoAdLoad(std::shared_ptr<const LoadedAd> ad) = 0;
    virtual void OnFullScreenVideoAdCached() = 0;
};

// Has the reward video's operations without the two about verifying. The SDK shares one step
// mapping between both, so the common names and signatures must stay alike.
class FullScreenVideoInteractionListener {
  public:
    virtual ~FullScreenVideoInteractionListener() = default;
    virtual void OnViewRenderFail(int code, const std::string& message) = 0;
    virtual void OnAdShow() = 0;
    virtual void OnAdVideoBarClick() = 0;
    virtual void OnAdClose() = 0;
    virtual void OnVideoComplete() = 0;
    virtual void OnSkippedVideo() = 0;
    virtual void OnVideoError(int errCode, const std::string& errMsg) = 0;
    virtual void OnWaterfallRitFillFail(const std::string& fillFailMessageInfo) = 0;
    virtual void OnAdShowFailed(int errcode, const std::string& errorMsg) = 0;
};

// A load that runs out of time reports OnAdLoadTimeout in place of OnError, so both have to be
// handled as an end without an ad.
class SplashLoadListener {
  public:
    virtual ~SplashLoadListener() = default;
    virtual void OnError(int code, const std::string& message) = 0;
    virtual void OnSplashAdLoad(std::shared_ptr<const LoadedAd> ad) = 0;
    virtual void OnAdLoadTimeout() = 0;
};

// Either OnAdSkip or OnAdClose ends a splash, and the SDK sends nothing after the first of them.
// Waiting for OnAdClose after a skip would wait forever.
class SplashInteractionListener {
  public:
    virtual ~SplashInteractionListener() = default;
    virtual void OnAdClicked() = 0;
    virtual void OnAdShow() = 0;
    virtual void OnAdSkip() = 0;
    virtual void OnAdTimeOver() = 0;
    virtual void OnAdClose() = 0;
    virtual void OnWaterfallRitFillFail(const std::string& fillFailMessageInfo) = 0;
    virtual void OnAdShowFailed(int errcode, const std::string& errorMsg) = 0;
};

// The two lists of OnFeedAdLoad can differ in length, and both can be empty in a successful load,
// so check each size before pairing entries by index.
class FeedLoadListener {
  public:
    virtual ~FeedLoadListener() = default;
    virtual void OnError(int code, const std::string& message) = 0;
    // The raw handles and the matching feed ad objects of one load.
    virtual void OnFeedAdLoad(const std::vector<RawAd>& raw,
                              const std::vector<std::shared_ptr<FeedAd>>& ads) = 0;
};

// For a feed ad that has been shown, OnRenderSuccess comes before OnAdShow.
class NativeAdInteractionListener {
  public:
    virtual ~NativeAdInteractionListener() = default;
    virtual void OnAdClicked(int index) = 0;
    virtual void OnAdShow(int index) = 0;
    virtual void OnAdDismiss(int index) = 0;
    // The message comes before the code here, the reverse of the other error operations.
    virtual void OnRenderFail(const std::string& msg, int code) = 0;
    virtual void OnRenderSuccess(float width, float height) = 0;
};

// There is no separate cached call: the ad is already in the ready queue when OnInterstitialAdLoad
// runs, so it can be shown from there.
class InterstitialLoadListener {
  public:
    virtual ~InterstitialLoadListener() = default;
    virtual void OnError(int code, const std::string& message) = 0;
    virtual void OnInterstitialAdLoad(std::shared_ptr<const LoadedAd> ad) = 0;
};

// The end of the show is reported as OnAdDismiss, where videos and splashes report OnAdClose.
class InterstitialInteractionListener {
  public:
    virtual ~InterstitialInteractionListener() = default;
    virtual void OnAdClicked() = 0;
    virtual void OnAdShow() = 0;
    virtual void OnAdDismiss() = 0;
    virtual void OnWaterfallRitFillFail(const std::string& fillFailMessageInfo) = 0;
    virtual void OnAdShowFailed(int errcode, const std::string& errorMsg) = 0;
};

class BannerLoadListener {
  public:
    virtual ~BannerLoadListener() = default;
    virtual void OnError(int code, const std::string& message) = 0;
    virtual void OnBannerAdLoad(std::shared_ptr<const LoadedAd> ad) = 0;
    virtual void OnWaterfallRitFillFail(const std::string& fillFailMessageInfo) = 0;
};

// Handed over together with the load listener, because a loaded banner shows without a separate
// show call. If the load fails, nothing is called here.
class BannerInteractionListener {
  public:
    virtual ~BannerInteractionListener() = default;
    virtual void OnAdClicked() = 0;
    virtual void OnAdShow() = 0;
    virtual void OnAdDismiss() = 0;
};

// One native ad (not a feed): loaded, then shown by its holder.
class NativeAdLoadListener {
  public:
    virtual ~NativeAdLoadListener() = default;
    virtual void OnError(int code, const std::string& message) = 0;
    virtual void OnNativeAdLoad(std::shared_ptr<FeedAd> ad) = 0;
    virtual void OnWaterfallRitFillFail(const std::string& fillFailMessageInfo) = 0;
};

// The download of an advertised app. `total` and `current` are in bytes.
class AppDownloadListener {
  public:
    virtual ~AppDownloadListener() = default;
    virtual void OnIdle() = 0;
    virtual void OnDownloadActive(int64_t total, int64_t current, const std::string& fileName,
                                  const std::string& appName) = 0;
    virtual void OnDownloadPaused(int64_t total, int64_t current, const std::string& fileName,
                                  const std::string& appName) = 0;
    virtual void OnDownloadFailed(int64_t total, int64_t current, const std::string& fileName,
                                  const std::string& appName) = 0;
    // Carries no `current`, unlike the active, paused and failed calls.
    virtual void OnDownloadFinished(int64_t total, const std::string& fileName,
                                    const std::string& appName) = 0;
    virtual void OnInstalled(const std::string& fileName, const std::string& appName) = 0;
};

// The SDK package's one-operation message interface.
class Dispatcher {
  public:
    virtual ~Dispatcher() = default;
    virtual void FunctionDispatch(const std::string& message) = 0;
};

}  // namespace engine::ads
