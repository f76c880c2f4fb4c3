/*
 * Scripts the ad SDK's loads and shows, moves time on with pump(), and compares the exact calls a
 * listener heard with the expected ones. One Recorder stands in for the listeners and notes the
 * thread of each call, since load results and feed, splash and banner events belong on the main
 * thread while video and interstitial shows report from a worker. Tests load, pump until the ad is
 * ready, show, and pump again, because nothing is reported inside the load or show call itself.
 * Engine reset is tested as the point where recorded state, pending events and listener references
 * are dropped.
 */
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "AdFixture.h"
#include "engine/ads/AdSdk.h"

using namespace engine::ads;
using Step = ShowStep::Type;

namespace {

// Hears everything any ad listener can hear, from any thread.
class Recorder : public RewardVideoLoadListener,
                 public RewardVideoInteractionListener,
                 public FullScreenVideoLoadListener,
                 public FullScreenVideoInteractionListener,
                 public SplashLoadListener,
                 public SplashInteractionListener,
                 public FeedLoadListener,
                 public NativeAdInteractionListener,
                 public InterstitialLoadListener,
                 public InterstitialInteractionListener,
                 public BannerLoadListener,
                 public BannerInteractionListener {
  public:
    // The thread is stored with the call because the tests check where a listener was called as
    // well as in what order.
    struct Heard {
        std::string call;
        std::thread::id thread;
    };

    // Returns a copy made under the lock, so a test can compare it while the worker is free to add
    // more.
    std::vector<std::string> calls() const {
        std::lock_guard lock(mutex_);
        std::vector<std::string> out;
        for (auto& h : heard_) out.push_back(h.call);
        return out;
    }
    std::vector<Heard> heard() const {
        std::lock_guard lock(mutex_);
        return heard_;
    }
    // Set outside the mutex. That relies on feed loads reporting on the main thread, which is also
    // where the tests read it.
    std::vector<std::shared_ptr<FeedAd>> feedAds;

    // This single override answers for each base interface that declares the same signature, so
    // the recorded text does not show which interface the call came through.
    void OnError(int code, const std::string& message) override {
        add("OnError(" + std::to_string(code) + "," + message + ")");
    }
    void OnRewardVideoAdLoad(std::shared_ptr<const LoadedAd> ad) override {
        add("OnRewardVideoAdLoad(" + ad->codeId + ")");
    }
    void OnRewardVideoAdCached() override { add("OnRewardVideoAdCached"); }
    void OnFullScreenVideoAdLoad(std::shared_ptr<const LoadedAd> ad) override {
        add("OnFullScreenVideoAdLoad(" + ad->codeId + ")");
    }
    void OnFullScreenVideoAdCached() override { add("OnFullScreenVideoAdCached"); }
    void OnSplashAdLoad(std::shared_ptr<const LoadedAd> ad) override {
        add("OnSplashAdLoad(" + ad->codeId + ")");
    }
    void OnAdLoadTimeout() override { add("OnAdLoadTimeout"); }
    void OnInterstitialAdLoad(std::shared_ptr<const LoadedAd> ad) override {
        add("OnInterstitialAdLoad(" + ad->codeId + ")");
    }
    void OnBannerAdLoad(std::shared_ptr<const LoadedAd> ad) override {
        add("OnBannerAdLoad(" + ad->codeId + ")");
    }
    // Interstitials and banners end with this call, where the video kinds end with OnAdClose.
    void OnAdDismiss() override { add("OnAdDismiss"); }
    void OnFeedAdLoad(const std::vector<RawAd>& raw,
                      const std::vector<std::shared_ptr<FeedAd>>& ads) override {
        feedAds = ads;
        // Both counts are recorded because they can differ: a load scripted as feed(1, 0) reads
        // "OnFeedAdLoad(1,0)".
        add("OnFeedAdLoad(" + std::to_string(raw.size()) + "," + std::to_string(ads.size()) + ")");
    }

    void OnViewRenderFail(int code, const std::string& message) override {
        add("OnViewRenderFail(" + std::to_string(code) + "," + message + ")");
    }
    void OnAdShow() override { add("OnAdShow"); }
    void OnAdVideoBarClick() override { add("OnAdVideoBarClick"); }
    void OnAdClose() override { add("OnAdClose"); }
    void OnVideoComplete() override { add("OnVideoComplete"); }
    void OnVideoError(int code, const std::string& message) override {
        add("OnVideoError(" + std::to_string(code) + "," + message + ")");
    }
    void OnRewardVerify(bool verified) override {
        add(verified ? "OnRewardVerify(true)" : "OnRewardVerify(false)");
    }
    void OnRewardVerifyFail() override { add("OnRewardVerifyFail"); }
    void OnSkippedVideo() override { add("OnSkippedVideo"); }
    void OnWaterfallRitFillFail(const std::string& info) override {
        add("OnWaterfallRitFillFail(" + info + ")");
    }
    void OnAdShowFailed(int code, const std::string& message) override {
        add("OnAdShowFailed(" + std::to_string(code) + "," + message + ")");
    }
    void OnAdClicked() override { add("OnAdClicked"); }
    void OnAdSkip() override { add("OnAdSkip"); }
    void OnAdTimeOver() override { add("OnAdTimeOver"); }

    // These overloads with an index are separate from the ones without. The index goes into the
    // text, so "OnAdShow(0)" from a feed ad cannot be mistaken for a plain "OnAdShow".
    void OnAdClicked(int index) override { add("OnAdClicked(" + std::to_string(index) + ")"); }
    void OnAdShow(int index) override { add("OnAdShow(" + std::to_string(index) + ")"); }
    void OnAdDismiss(int index) override { add("OnAdDismiss(" + std::to_string(index) + ")"); }
    // The message comes before the code here, the reverse of the other failure calls, and the
    // recorded text keeps that order.
    void OnRenderFail(const std::string& msg, int code) override {
        add("OnRenderFail(" + msg + "," + std::to_string(code) + ")");
    }
    void OnRenderSuccess(float w, float h) override {
        // The casts drop fractions, so a height of 330.5 would be recorded as 330.
        add("OnRenderSuccess(" + std::to_string(int(w)) + "x" + std::to_string(int(h)) + ")");
    }

  private:
    // Takes the id of the calling thread, so each override has to call this directly rather than
    // hand the work to another thread. The lock is needed because main thread and worker may both
    // report to one recorder.
    void add(std::string call) {
        std::lock_guard lock(mutex_);
        heard_.push_back({std::move(call), std::this_thread::get_id()});
    }
    // Mutable so that the const readers can lock it.
    mutable std::mutex mutex_;
    std::vector<Heard> heard_;
};

AdUnit unitFor(const std::string& codeId) {
    return AdUnitBuilder().setCodeId(codeId).build();
}

// Loads and, once ready, shows one ad of `kind` with the recorder as every listener.
void loadAd(AdKind kind, const std::shared_ptr<Recorder>& r, const AdUnit& unit) {
    // Only the load is started here. The caller pumps until the ad is ready and then uses
    // showAd().
    auto& sdk = AdSdk::instance();
    switch (kind) {
        case AdKind::RewardVideo:
            sdk.loadRewardVideoAd(unit, r);
            break;
        case AdKind::FullScreenVideo:
            sdk.loadFullScreenVideoAd(unit, r);
            break;
        case AdKind::Splash:
            // The scripted timeout in ScriptedLoadOutcomes is expected after the same 3 seconds,
            // so change the two together.
            sdk.loadSplashAd(unit, r, 3);
            break;
        case AdKind::Feed:
            sdk.loadFeedAd(unit, r);
            break;
        // Nothing is loaded for these two kinds; their test calls the SDK directly, since a banner
        // load also takes an interaction listener.
        case AdKind::Interstitial:
        case AdKind::Banner:
            break;
    }
}

void showAd(AdKind kind, const std::shared_ptr<Recorder>& r) {
    auto& sdk = AdSdk::instance();
    switch (kind) {
        case AdKind::RewardVideo:
            sdk.showRewardVideoAd(r);
            break;
        case AdKind::FullScreenVideo:
            sdk.showFullScreenVideoAd(r, {});
            break;
        case AdKind::Splash:
            sdk.showSplashAd(r);
            break;
        // No show is started for these kinds. A feed ad is shown through its own FeedAd object,
        // and a banner shows itself once loaded.
        case AdKind::Feed:
        case AdKind::Interstitial:
        case AdKind::Banner:
            break;
    }
}

class AdSdkTest : public AdFixture {};

}  // namespace

TEST(AdUnitBuilder, RecordsEveryParameterInTheOrderSetRepeatsIncluded) {
    AdManager manager;
    AdUnit unit = AdUnitBuilder()
                      .setCodeId("887")
                      .setSplashButtonType(SplashButtonType::FullScreen)
                      .setDownloadType(DownloadType::NoPopup)
                      .setImageAcceptedSize(1080, 2340)
                      .setExpressAd(false)
                      .setSplashButtonType(SplashButtonType::FullScreen)
                      .setExpressViewAcceptedSize(750, 330.5f)
                      .setRewardVideoOption(manager.getRewardVideoOption(true))
                      .setVideoOption(manager.getVideoOption(true, false))
                      .setNativeAdOptions(manager.getNativeAdOptions())
                      .setUserID("1")
                      .setAdCount(3)
                      .build();
    // The repeated splashButtonType stays in both places instead of replacing the first entry. The
    // two video options read their arguments differently: getRewardVideoOption(true) means muted,
    // while getVideoOption(true, false) puts express2 first and muted second.
    EXPECT_EQ(unit.describe(), (std::vector<std::string>{
                                   "codeId=887",
                                   "splashButtonType=1",
                                   "downloadType=0",
                                   "imageAcceptedSize=1080x2340",
                                   "expressAd=false",
                                   "splashButtonType=1",
                                   "expressViewAcceptedSize=750x330.5",
                                   "rewardVideoOption={muted=true}",
                                   "videoOption={express2=true,muted=false}",
                                   "nativeAdOptions={}",
                                   "userID=1",
                                   "adCount=3",
                               }));
    // The typed getters have to agree with the recorded list.
    EXPECT_EQ(unit.codeId(), "887");
    EXPECT_EQ(unit.adCount(), 3);
}

TEST_F(AdSdkTest, RewardVideoLoadsOnTheMainThreadAndPlaysOnTheWorkerNeverInsideTheCall) {
    auto r = std::make_shared<Recorder>();
    sdk().loadRewardVideoAd(unitFor("r1"), r);
    EXPECT_TRUE(r->calls().empty()) << "a load never reports inside the call";
    // Stops 0.04 seconds short of the load delay to show that silence lasts until then; the next
    // pump covers exactly the rest.
    pump(kDefaultLoadDelay - 0.04);
    EXPECT_TRUE(r->calls().empty());
    EXPECT_FALSE(sdk().rewardVideoAdReady());
    pump(0.04);
    // Loaded and cached arrive in the same pump, in this order, and the ad counts as ready from
    // then on.
    EXPECT_EQ(r->calls(), (std::vector<std::string>{"OnRewardVideoAdLoad(r1)", "OnRewardVideoAdCached"}));
    EXPECT_TRUE(sdk().rewardVideoAdReady());

    sdk().showRewardVideoAd(r);
    EXPECT_EQ(r->calls().size(), 2u) << "a show never reports inside the call";
    // Readiness ends inside the show call, although the listener hears of the show later. A second
    // show started right away would therefore find nothing.
    EXPECT_FALSE(sdk().rewardVideoAdReady()) << "the shown ad is used up";
    // With 0.1 seconds left the ad is still playing, so OnAdShow must be the latest call; the
    // reward, completion and close come at the end.
    pump(kDefaultShowSeconds - 0.1);
    EXPECT_EQ(r->calls().back(), "OnAdShow");
    pump(0.1);
    EXPECT_EQ(r->calls(),
              (std::vector<std::string>{"OnRewardVideoAdLoad(r1)", "OnRewardVideoAdCached", "OnAdShow",
                                        "OnRewardVerify(true)", "OnVideoComplete", "OnAdClose"}));
    // Reading the list right after pump() relies on the worker having delivered its due events by
    // the time pump() returns.
    auto heard = r->heard();
    // Entries 0 and 1 are the two load calls and belong to the main thread; everything from index
    // 2 on comes from the show.
    for (size_t i = 0; i < heard.size(); ++i) {
        if (i < 2)
            EXPECT_EQ(heard[i].thread, mainThread) << heard[i].call;
        else
            EXPECT_NE(heard[i].thread, mainThread) << heard[i].call;
    }
    // The show info still names the ad's code id after the ad has closed.
    EXPECT_EQ(sdk().getShowInfo(AdKind::RewardVideo).ritId, "r1");
}

TEST_F(AdSdkTest, ScriptedShowsMapToEachKindsListener) {
    struct Case {
        AdKind kind;
        ShowScript script;
        std::vector<std::string> expected;  // after the load's calls
        // True for the video kinds, false for splash, whose show events arrive on the main thread.
        bool onWorker;
    };
    // Endings differ by kind. A skipped video still reports OnAdClose, whereas a skipped splash
    // stops at OnAdSkip. A show that fails reports the failure alone, with no OnAdShow before it.
    // The hand-built splash script places its click, time over and close at 1, 2 and 3 seconds.
    const std::vector<Case> cases = {
        {AdKind::RewardVideo, ShowScript::skipped(2), {"OnAdShow", "OnSkippedVideo", "OnAdClose"}, true},
        {AdKind::RewardVideo,
         ShowScript::verifyFalse(),
         {"OnAdShow", "OnRewardVerify(false)", "OnVideoComplete", "OnAdClose"},
         true},
        {AdKind::RewardVideo,
         ShowScript::videoError(7, "decode"),
         {"OnAdShow", "OnVideoError(7,decode)", "OnAdClose"},
         true},
        {AdKind::RewardVideo, ShowScript::showFailed(5, "busy"), {"OnAdShowFailed(5,busy)"}, true},
        {AdKind::FullScreenVideo, ShowScript::watched(), {"OnAdShow", "OnVideoComplete", "OnAdClose"}, true},
        {AdKind::FullScreenVideo, ShowScript::skipped(), {"OnAdShow", "OnSkippedVideo", "OnAdClose"}, true},
        {AdKind::Splash, ShowScript::watched(), {"OnAdShow", "OnAdClose"}, false},
        {AdKind::Splash, ShowScript::skipped(), {"OnAdShow", "OnAdSkip"}, false},
        {AdKind::Splash,
         ShowScript()
             .then({Step::Show})
             .then({Step::Click, 1})
             .then({Step::TimeOver, 2})
             .then({Step::Close, 3}),
         {"OnAdShow", "OnAdClicked", "OnAdTimeOver", "OnAdClose"},
         false},
    };
    for (const Case& c : cases) {
        // Several rows share a kind, so the number of expected calls is added to help tell them
        // apart in a failure message.
        SCOPED_TRACE(std::string(kindName(c.kind)) + " " + std::to_string(c.expected.size()));
        auto r = std::make_shared<Recorder>();
        // Set again for each row and before the show, so no row depends on the script of the one
        // before.
        sdk().scriptShow(c.kind, c.script);
        loadAd(c.kind, r, unitFor("u"));
        pump(kDefaultLoadDelay);
        // Load calls are counted, not assumed, because their number depends on the kind: a reward
        // video has two.
        const size_t loaded = r->calls().size();
        showAd(c.kind, r);
        pump(kDefaultShowSeconds + 1);
        auto calls = r->calls();
        // Must hold before the next line, where begin() + loaded would otherwise run past the end.
        ASSERT_GE(calls.size(), loaded);
        EXPECT_EQ(std::vector<std::string>(calls.begin() + long(loaded), calls.end()), c.expected);
        auto heard = r->heard();
        // Starts after the load calls, which are reported on the main thread whatever the kind.
        for (size_t i = loaded; i < heard.size(); ++i)
            EXPECT_EQ(heard[i].thread != mainThread, c.onWorker) << heard[i].call;
    }
}

TEST_F(AdSdkTest, ScriptedLoadOutcomes) {
    struct Case {
        AdKind kind;
        LoadScript script;
        double at;  // when the outcome is reported
        std::vector<std::string> expected;
    };
    // Rows without a time of their own are due at kDefaultLoadDelay. The feed rows separate an
    // empty result from a failed one: feed(0) still reports OnFeedAdLoad(0,0), not OnError.
    const std::vector<Case> cases = {
        {AdKind::RewardVideo, LoadScript::error(40020, "no fill", 0.2), 0.2, {"OnError(40020,no fill)"}},
        {AdKind::FullScreenVideo, LoadScript::error(-3, "net", 0), 0, {"OnError(-3,net)"}},
        {AdKind::Splash, LoadScript::error(1, "x"), kDefaultLoadDelay, {"OnError(1,x)"}},
        {AdKind::Splash, LoadScript::timeout(), 3, {"OnAdLoadTimeout"}},
        {AdKind::Feed, LoadScript::error(2, "y"), kDefaultLoadDelay, {"OnError(2,y)"}},
        {AdKind::Feed, LoadScript::feed(0), kDefaultLoadDelay, {"OnFeedAdLoad(0,0)"}},
        {AdKind::Feed, LoadScript::feed(3), kDefaultLoadDelay, {"OnFeedAdLoad(3,3)"}},
        {AdKind::Feed, LoadScript::feed(1, 0), kDefaultLoadDelay, {"OnFeedAdLoad(1,0)"}},
        {AdKind::RewardVideo, LoadScript::ready(1), 1, {"OnRewardVideoAdLoad(u)", "OnRewardVideoAdCached"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(kindName(c.kind)) + " " + c.expected.front());
        auto r = std::make_shared<Recorder>();
        sdk().scriptLoad(c.kind, c.script);
        loadAd(c.kind, r, unitFor("u"));
        // Skipped for the row due at 0, where the pump time would be negative. For an outcome at
        // 0.2 this pumps 0.18 and expects silence, then the last 0.02 brings the call.
        if (c.at > 0.02) {
            pump(c.at - 0.02);
            EXPECT_TRUE(r->calls().empty());
        }
        // Even an outcome due at 0 needs this pump before it is heard.
        pump(0.02);
        EXPECT_EQ(r->calls(), c.expected);
        // Another second would bring out a repeated outcome, or a late success after an error.
        pump(1);
        EXPECT_EQ(r->calls(), c.expected) << "one outcome per load";
        for (auto& h : r->heard()) EXPECT_EQ(h.thread, mainThread);
    }
    // The table's one full-screen load failed. Reward video would not do for this check, because
    // its last row loads an ad that is never shown.
    EXPECT_FALSE(sdk().fullScreenVideoAdReady()) << "a failed load leaves nothing to show";
}

TEST_F(AdSdkTest, LoadsBeforeInitAndShowsWithNothingReadyFail) {
    auto r = std::make_shared<Recorder>();
    // No load came first, so both shows must fail, with the same code and text for either kind.
    sdk().showRewardVideoAd(r);
    sdk().showSplashAd(r);
    pump(0.1);
    const std::string failed = "OnAdShowFailed(" + std::to_string(kErrorNoAdReady) + ",no ad ready to show)";
    EXPECT_EQ(r->calls(), (std::vector<std::string>{failed, failed}));

    engine::Engine::instance().reset();  // forgets init
    // A fresh recorder keeps the failed shows above out of this comparison.
    auto r2 = std::make_shared<Recorder>();
    sdk().loadRewardVideoAd(unitFor("u"), r2);
    pump(0.1);
    // The load fails through the listener's usual OnError, so a caller needs no separate path for
    // a missing init.
    EXPECT_EQ(r2->calls(), (std::vector<std::string>{"OnError(" + std::to_string(kErrorNotInitialised) +
                                                     ",ad sdk not initialised)"}));
}

TEST_F(AdSdkTest, FeedAdsShowWhereAskedAndReportOnTheMainThread) {
    auto r = std::make_shared<Recorder>();
    sdk().loadFeedAd(
        AdUnitBuilder().setCodeId("f").setExpressViewAcceptedSize(750, 330).setAdCount(2).build(), r);
    pump(kDefaultLoadDelay);
    // Asserted, not just expected, because the ads are indexed below. The ad count of 2 in the
    // unit gives two raw ads and two FeedAd objects.
    ASSERT_EQ(r->calls(), (std::vector<std::string>{"OnFeedAdLoad(2,2)"}));
    ASSERT_EQ(sdk().feedAds().size(), 2u);
    auto ad = r->feedAds[0];
    // A second recorder keeps what the shown ad reports apart from the load result.
    auto interaction = std::make_shared<Recorder>();
    ad->setInteractionListener(interaction);
    // Of the arguments, 200 and 100 are the position that x() and y() return later. As with other
    // shows, nothing is reported before the next pump.
    ad->show(0, 200, 100);
    EXPECT_TRUE(interaction->calls().empty());
    pump(0.02);
    // Rendering is reported before showing, and its size is the 750x330 asked for in the ad unit.
    EXPECT_EQ(interaction->calls(), (std::vector<std::string>{"OnRenderSuccess(750x330)", "OnAdShow(0)"}));
    EXPECT_TRUE(ad->onScreen());
    EXPECT_EQ(ad->x(), 200);
    EXPECT_EQ(ad->y(), 100);
    // Takes effect at once: the ad is off screen without another pump.
    ad->dispose();
    EXPECT_FALSE(ad->onScreen());
    EXPECT_EQ(ad->disposeCount(), 1);
    // Showing and disposing of the first ad must leave its neighbour from the same load untouched.
    EXPECT_FALSE(r->feedAds[1]->shown());
    for (auto& h : interaction->heard()) EXPECT_EQ(h.thread, mainThread);
}

TEST_F(AdSdkTest, ResetJoinsTheWorkerAndDropsWhatWasPending) {
    auto r = std::make_shared<Recorder>();
    // Watches the recorder without owning it, so the test can see when the last owner lets go.
    std::weak_ptr<Recorder> weak = r;
    // A 3 second show leaves events still waiting when the reset comes 1 second in.
    sdk().scriptShow(AdKind::RewardVideo, ShowScript::watched(3));
    sdk().loadRewardVideoAd(unitFor("u"), r);
    pump(kDefaultLoadDelay);
    sdk().showRewardVideoAd(r);
    pump(1);
    EXPECT_EQ(r->calls().back(), "OnAdShow");
    EXPECT_GT(sdk().pendingEvents(), 0u);

    // The reset falls in the middle of a show. The rest of that show must be dropped, not
    // delivered late, and the logs of calls and loads go with it.
    engine::Engine::instance().reset();
    EXPECT_EQ(sdk().pendingEvents(), 0u);
    EXPECT_TRUE(sdk().calls().empty());
    EXPECT_TRUE(sdk().loads().empty());
    // Counted after the reset, so anything the worker delivered during it would show. The 3
    // expected at the end are the two load calls and OnAdShow.
    const size_t heard = r->calls().size();
    // The test's own reference has to go first; after that, a recorder still alive would mean the
    // SDK is holding it.
    r.reset();
    EXPECT_TRUE(weak.expired()) << "the SDK keeps no listener past a reset";

    // The worker starts again for the next show.
    sdk().init("1");
    auto r2 = std::make_shared<Recorder>();
    sdk().loadRewardVideoAd(unitFor("u"), r2);
    pump(kDefaultLoadDelay);
    sdk().showRewardVideoAd(r2);
    pump(kDefaultShowSeconds);
    // Reaching the close proves that the new worker plays a show to its end.
    EXPECT_EQ(r2->calls().back(), "OnAdClose");
    EXPECT_EQ(heard, 3u);
}

TEST_F(AdSdkTest, RecordsToastsAndDebugLinesFromAnyThreadAndTheManagerAndFallback) {
    std::thread other([] {
        AdSdk::instance().toast("from worker");
        AdSdk::instance().debugLog("dbg");
    });
    // Joining before the next toast fixes the order of the two, so they can be checked by index.
    other.join();
    sdk().toast("from main");
    auto toasts = sdk().toasts();
    ASSERT_EQ(toasts.size(), 2u);
    EXPECT_EQ(toasts[0].text, "from worker");
    EXPECT_NE(toasts[0].thread, mainThread);
    EXPECT_EQ(toasts[1].thread, mainThread);
    ASSERT_EQ(sdk().debugLines().size(), 1u);
    // A debug line goes to the engine log as well, with a prefix, besides being kept in
    // debugLines().
    EXPECT_TRUE(log.contains("[ad sdk] dbg"));

    auto m1 = sdk().getAdManager();
    auto m2 = sdk().getAdManager();
    // The same manager is handed out both times, yet each request is counted.
    EXPECT_EQ(m1, m2);
    EXPECT_EQ(sdk().managerFetches(), 2);

    sdk().setSplashFallback(AdSdk::kOwnNetwork, "5001", "887001");
    ASSERT_EQ(sdk().fallbacks().size(), 1u);
    // The last argument of setSplashFallback() is the one recorded as the placement id.
    EXPECT_EQ(sdk().fallbacks()[0].placementId, "887001");
}

TEST_F(AdSdkTest, InterstitialsPlayOnTheWorkerAndBannersShowThemselvesOnTheMainThread) {
    auto r = std::make_shared<Recorder>();
    sdk().loadInterstitialAd(unitFor("i1"), r);
    EXPECT_FALSE(sdk().interstitialAdReady());
    pump(kDefaultLoadDelay);
    EXPECT_EQ(r->calls(), (std::vector<std::string>{"OnInterstitialAdLoad(i1)"}));
    EXPECT_TRUE(sdk().interstitialAdReady());
    // The script is set after the load and still applies, so it has to be in place before the
    // show, not before the load.
    sdk().scriptShow(AdKind::Interstitial, ShowScript()
                                               .then({Step::Show})
                                               .then({Step::Click, 1})
                                               .then(ShowStep::failure(Step::FillFail, 0, "w", 1))
                                               .then({Step::Close, 2}));
    sdk().showInterstitialAd(r);
    EXPECT_FALSE(sdk().interstitialAdReady()) << "the shown ad is used up";
    // Step times count from the start of the show, not from the step before: click and fill
    // failure at 1, close at 2. If they added up, the close would come at 4 and be missed here.
    pump(2);
    // A fill failure is reported in passing and does not end the show; the Close step reaches an
    // interstitial listener as OnAdDismiss.
    EXPECT_EQ(r->calls(), (std::vector<std::string>{"OnInterstitialAdLoad(i1)", "OnAdShow", "OnAdClicked",
                                                    "OnWaterfallRitFillFail(w)", "OnAdDismiss"}));
    auto heard = r->heard();
    EXPECT_EQ(heard[0].thread, mainThread);
    // Starts at 1 because entry 0 is the load call, heard on the main thread.
    for (size_t i = 1; i < heard.size(); ++i) EXPECT_NE(heard[i].thread, mainThread) << heard[i].call;
    EXPECT_EQ(sdk().getShowInfo(AdKind::Interstitial).ritId, "i1");

    // Nothing ready: the show fails, on the worker too.
    auto none = std::make_shared<Recorder>();
    sdk().showInterstitialAd(none);
    pump(0.1);
    EXPECT_EQ(none->calls(), (std::vector<std::string>{"OnAdShowFailed(" + std::to_string(kErrorNoAdReady) +
                                                       ",no ad ready to show)"}));

    auto b = std::make_shared<Recorder>();
    // The recorder is passed twice, once for the load and once for the interaction, so both sets
    // of calls land in one list.
    sdk().loadBannerAd(unitFor("b1"), b, b);
    // No show call follows; the pump covers the load delay and a whole show in one go.
    pump(kDefaultLoadDelay + kDefaultShowSeconds);
    EXPECT_EQ(b->calls(), (std::vector<std::string>{"OnBannerAdLoad(b1)", "OnAdShow", "OnAdDismiss"}));
    for (auto& h : b->heard()) EXPECT_EQ(h.thread, mainThread) << h.call;
    EXPECT_EQ(sdk().getShowInfo(AdKind::Banner).ritId, "b1");
    // One interstitial and one banner load. The show that found nothing ready added none.
    EXPECT_EQ(sdk().loads().size(), 2u);

    sdk().scriptLoad(AdKind::Banner, LoadScript::error(9, "z"));
    auto failed = std::make_shared<Recorder>();
    sdk().loadBannerAd(unitFor("b2"), failed, failed);
    // Pumps as long as for a complete banner, so that a show wrongly following the error would be
    // heard.
    pump(kDefaultLoadDelay + kDefaultShowSeconds);
    EXPECT_EQ(failed->calls(), (std::vector<std::string>{"OnError(9,z)"}));
}

TEST_F(AdSdkTest, SettingsHandedOverAreRecordedUntilAReset) {
    UserSegment segment;
    segment.userId = "u";
    segment.customData = {{"k", "v"}};
    sdk().setUserSegment(segment);
    sdk().setThemeStatus(ThemeStatus::Night);
    PrivacyConfig privacy;
    privacy.canUseLocation = true;
    privacy.longitude = 0.5;
    // The settings come from a second thread to check that such calls are recorded too. It borrows
    // a local by reference, so it is joined before anything else happens.
    std::thread other([&] { AdSdk::instance().setPrivacyConfig(privacy); });
    other.join();
    sdk().launchVisualDebugTool();
    // Asserted because the next line reads element 0.
    ASSERT_EQ(sdk().userSegments().size(), 1u);
    EXPECT_EQ(sdk().userSegments()[0].customData.at("k"), "v");
    EXPECT_EQ(sdk().themeStatuses(), std::vector<ThemeStatus>{ThemeStatus::Night});
    ASSERT_EQ(sdk().privacyConfigs().size(), 1u);
    EXPECT_TRUE(sdk().privacyConfigs()[0].canUseLocation);
    EXPECT_EQ(sdk().visualDebugToolLaunches(), 1);
    EXPECT_STREQ(themeStatusName(ThemeStatus::Normal), "Normal");

    // A reset empties each of the settings lists and sets the launch counter back to 0, so one
    // test's settings cannot reach the next.
    engine::Engine::instance().reset();
    EXPECT_TRUE(sdk().userSegments().empty());
    EXPECT_TRUE(sdk().themeStatuses().empty());
    EXPECT_TRUE(sdk().privacyConfigs().empty());
    EXPECT_EQ(sdk().visualDebugToolLaunches(), 0);
}
