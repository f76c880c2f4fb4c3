#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "AdsFixture.h"
#include "ads/AppDownloadListener.h"
#include "ads/BannerAdCallback.h"
#include "ads/BannerAdInteractionCallback.h"
#include "ads/InterstitialAdCallback.h"
#include "ads/InterstitialAdInteractionCallback.h"
#include "ads/NativeAdListener.h"
#include "core/Settings.h"

using engine::ads::AdKind;
using engine::ads::LoadScript;
using engine::ads::ShowScript;
using engine::ads::ShowStep;
using Strings = std::vector<std::string>;
using Level = engine::log::Level;

namespace {

// Fixture that gives the service known fixed placement ids and no privacy record. Tests that need
// a missing or wrong setting change the raw map themselves.
class FurtherAdOperationsTest : public AdsFixture {
  protected:
    // The base goes first, then the changes are laid over it. Clearing privacyConfig matters to
    // the privacy test, whose first call must build a new record instead of inverting one left
    // behind.
    void SetUp() override {
        AdsFixture::SetUp();
        service().privacyConfig.reset();
        auto& raw = Settings::current().raw;
        raw["ad_fixed_reward_video_placement_id"] = "fixed-reward";
        raw["ad_fixed_bottom_native_placement_id"] = "fixed-bottom";
        raw["ad_fixed_fullscreen_placement_id"] = "fixed-full";
    }
    // Drops ads that a test may have left in the service while the fixture still stands, the
    // reverse of the order in SetUp.
    void TearDown() override {
        service().nativeAd = nullptr;
        service().expressNativeAd = nullptr;
        AdsFixture::TearDown();
    }

    // The first line of the log with exactly this text, or null.
    std::optional<engine::log::Capture::Line> line(const std::string& text) const {
        // The match is on the whole text, so a prefix such as "<Mirel Log>..." must be part of the
        // argument. The line is returned as a copy and stays valid after the log is cleared.
        for (auto& l : log.lines())
            if (l.text == text) return l;
        return std::nullopt;
    }
};

// An ad loaded by the SDK stand-in and left with no one showing it.
std::shared_ptr<engine::ads::FeedAd> nativeAdFromTheSdk(bool express) {
    // The listener does nothing on purpose: the ad is picked up from the SDK's own list below, so
    // the service never hears of this load and none of its fields change.
    struct Ignore : engine::ads::FeedLoadListener {
        void OnError(int, const std::string&) override {}
        void OnFeedAdLoad(const std::vector<engine::ads::RawAd>&,
                          const std::vector<std::shared_ptr<engine::ads::FeedAd>>&) override {}
    };
    auto& sdk = engine::ads::AdSdk::instance();
    // A delay of 0 lets the single runFrame(0) below finish the load, so no time needs to pass.
    sdk.scriptLoad(AdKind::Feed, LoadScript::ready(0));
    sdk.loadFeedAd(engine::ads::AdUnitBuilder().setCodeId("native").setExpressAd(express).build(),
                   std::make_shared<Ignore>());
    engine::Engine::instance().runFrame(0);
    auto ads = sdk.feedAds();
    // The SDK's list grows over the test, so the newest ad is the last one. Callers must check for
    // null, which means that nothing was loaded.
    return ads.empty() ? nullptr : ads.back();
}

}  // namespace

// Runs one row per loader and compares the whole parameter list. The comparison is between
// vectors, so a parameter that is added, dropped or set in another order fails the row.
TEST_F(FurtherAdOperationsTest, UnitParametersInTheOrderSetSizedFromTheScreen) {
    // One request with the screen it is made on and the unit it must produce. The strings in
    // params are in the order in which the loader sets them.
    struct Case {
        const char* name;
        engine::Vec2 screen;
        std::function<void(CSJFunctionScript&)> request;
        AdKind kind;
        Strings params;
        const char* logLine;  // null: none of its own
    };
    // Sizes are expected as whole numbers: 1080.7 x 2340.2 gives 1080x2340, and for an
    // interstitial 1081 x 2341 gives 540x1170 and 750.9 x 1334.9 gives 375x667. The two
    // interstitial rows pass opposite isHalf values and both expect half sizes. The splash row
    // lists splashButtonType twice because a repeated setting is recorded again, not merged.
    const std::vector<Case> cases = {
        {"horizontal express reward, fixed placement",
         {1080, 2340},
         [](CSJFunctionScript& s) { s.LoadExpressRewardAdH(7); },
         AdKind::RewardVideo,
         {"codeId=fixed-reward", "imageAcceptedSize=1080x2340", "rewardName=100", "rewardAmount=100",
          "userID=7", "mediaExtra=media_extra", "expressAd=true", "rewardVideoOption={muted=true}"},
         "<Mirel Log>...Load ExpressReward Horizontal"},
        {"vertical normal reward, fixed placement",
         {750, 1334},
         [](CSJFunctionScript& s) { s.LoadNormalRewardAdV(12); },
         AdKind::RewardVideo,
         {"codeId=fixed-reward", "imageAcceptedSize=750x1334", "rewardName=100", "rewardAmount=100",
          "userID=12", "mediaExtra=media_extra", "expressAd=false", "rewardVideoOption={muted=true}"},
         "<Mirel Log>...Load NormalReward Vertical"},
        {"normal bottom feed, fixed placement, whatever the screen",
         {1080, 2340},
         [](CSJFunctionScript& s) { s.LoadNormalNativeAdBottom(); },
         AdKind::Feed,
         {"codeId=fixed-bottom", "nativeAdOptions={}", "expressAd=false",
          "videoOption={express2=false,muted=false}", "imageAcceptedSize=750x400", "adCount=1"},
         nullptr},
        {"express middle feed the size of the screen, truncated",
         {1080.7f, 2340.2f},
         [](CSJFunctionScript& s) { s.LoadExpressNativeAdMiddle("mid"); },
         AdKind::Feed,
         {"codeId=mid", "nativeAdOptions={}", "expressAd=true", "videoOption={express2=false,muted=false}",
          "expressViewAcceptedSize=1080x2340", "adCount=1"},
         nullptr},
        {"horizontal express full-screen, fixed placement",
         {1080, 2340},
         [](CSJFunctionScript& s) { s.LoadExpressFullscreenH(); },
         AdKind::FullScreenVideo,
         {"codeId=fixed-full", "express2=true", "imageAcceptedSize=1080x2340",
          "videoOption={express2=true,muted=false}"},
         nullptr},
        {"vertical normal full-screen, fixed placement",
         {1080, 2340},
         [](CSJFunctionScript& s) { s.LoadNormalFullscreenV(); },
         AdKind::FullScreenVideo,
         {"codeId=fixed-full", "express2=false", "imageAcceptedSize=1080x2340",
          "videoOption={express2=false,muted=false}"},
         nullptr},
        {"interstitial: half of each truncated side, isHalf not read",
         {1081, 2341},
         [](CSJFunctionScript& s) { s.LoadInterstitalAd(true, "i1", false); },
         AdKind::Interstitial,
         {"codeId=i1", "imageAcceptedSize=540x1170", "expressAd=true",
          "videoOption={express2=true,muted=false}", "express2=true"},
         nullptr},
        {"interstitial, express-2 off, isHalf on",
         {750.9f, 1334.9f},
         [](CSJFunctionScript& s) { s.LoadInterstitalAd(false, "i2", true); },
         AdKind::Interstitial,
         {"codeId=i2", "imageAcceptedSize=375x667", "expressAd=true",
          "videoOption={express2=false,muted=false}", "express2=false"},
         nullptr},
        {"express splash",
         {1080, 2340},
         [](CSJFunctionScript& s) { s.LoadExpressSplashAd("s1"); },
         AdKind::Splash,
         {"codeId=s1", "splashButtonType=2", "downloadType=1", "expressAd=true",
          "expressViewAcceptedSize=1080x2340", "splashButtonType=2"},
         "=========SetSplashUserData==========887000001"},
        {"banner",
         {1080, 2340},
         [](CSJFunctionScript& s) { s.LoadBannerAd("b1"); },
         AdKind::Banner,
         {"codeId=b1", "autoRefreshTime=10", "imageAcceptedSize=750x400"},
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        // The size is static and read when the unit is built, so it has to be set before the
        // request.
        CSJFunctionScript::screenSize = c.screen;
        // The list of loads is not reset between rows, so a row is judged by how much the list
        // grows.
        const size_t before = sdk().loads().size();
        c.request(service());
        auto loads = sdk().loads();
        // An assertion that stops the test, since the checks below read the last load and would
        // otherwise look at the previous row's or at an empty list.
        ASSERT_EQ(loads.size(), before + 1) << "one unit per request";
        EXPECT_EQ(loads.back().kind, c.kind);
        EXPECT_EQ(loads.back().unit.describe(), c.params);
        // The timeout is checked for the splash alone. One row is a splash, so a fallback count of
        // 1 is the total for the whole test; a second splash row would have to raise it.
        if (c.kind == AdKind::Splash) {
            EXPECT_EQ(loads.back().timeout, 3);
            EXPECT_EQ(sdk().fallbacks().size(), 1u) << "the fallback source goes before the splash load";
        }
        if (c.logLine) {
            auto l = line(c.logLine);
            ASSERT_TRUE(l) << log.all();
            EXPECT_EQ(l->level, Level::Info);
        }
    }
    // Checked after ten requests, so a loader that fetched the manager again for itself would push
    // the count above 1.
    EXPECT_EQ(sdk().managerFetches(), 1) << "the manager is fetched once and kept";
}

// Loads a normal and then an express feed ad through the same service, to show which of the two
// the service still tracks when everything is closed.
TEST_F(FurtherAdOperationsTest, FeedLoadersSetTheExpressFlagAndLogTheirShowPoints) {
    auto& s = service();
    CSJFunctionScript::screenSize = {1080, 2340};
    s.LoadNormalNativeAdBottom();
    // Read before any frame is pumped: the flag is set by the request itself, not when the ad
    // arrives.
    EXPECT_FALSE(s.nativeAdExpressed);
    pump(1);
    // The show points tell the two positions apart by their second number, -970 for the bottom ad
    // and 0 for the middle one on this 1080 x 2340 screen.
    EXPECT_TRUE(log.contains("_showPoint_showPoint_showPoint_showPoint(0.0, -970.0)"));
    s.LoadExpressNativeAdMiddle("mid");
    EXPECT_TRUE(s.nativeAdExpressed);
    pump(1);
    EXPECT_TRUE(log.contains("_showPoint_showPoint_showPoint_showPoint(0.0, 0.0)"));
    auto ads = sdk().feedAds();
    ASSERT_EQ(ads.size(), 2u);
    EXPECT_FALSE(ads[0]->isExpress());
    EXPECT_TRUE(ads[1]->isExpress());
    EXPECT_EQ(s.aNativeAd, ads[1]) << "the feed ad shown last is the one a close disposes";

    // Closing reaches the ad in aNativeAd and no earlier one, hence one dispose for the second ad
    // and none for the first.
    s.closeAllAd();
    EXPECT_EQ(ads[1]->disposeCount(), 1);
    EXPECT_EQ(ads[0]->disposeCount(), 0);
    EXPECT_TRUE(log.contains("disposeNativeAd@@@@@@@@@@@finish"));
    expectAllOnMainThread();
}

// Covers two ways for a placement to be missing: the key holds something that is not text, and the
// key is absent. Neither may reach the SDK, so the list of loads stays empty through the whole
// test.
TEST_F(FurtherAdOperationsTest, AMissingFixedPlacementIsLoggedAndLoadsNothing) {
    struct Case {
        const char* setting;
        std::function<void(CSJFunctionScript&)> request;
    };
    const std::vector<Case> cases = {
        {"ad_fixed_reward_video_placement_id", [](CSJFunctionScript& s) { s.LoadExpressRewardAdH(1); }},
        {"ad_fixed_reward_video_placement_id", [](CSJFunctionScript& s) { s.LoadNormalRewardAdV(1); }},
        {"ad_fixed_bottom_native_placement_id", [](CSJFunctionScript& s) { s.LoadNormalNativeAdBottom(); }},
        {"ad_fixed_fullscreen_placement_id", [](CSJFunctionScript& s) { s.LoadExpressFullscreenH(); }},
        {"ad_fixed_fullscreen_placement_id", [](CSJFunctionScript& s) { s.LoadNormalFullscreenV(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        log.clear();
        // A number is stored where text is expected, and the error must name the setting so that
        // it can be found.
        Settings::current().raw[c.setting] = 887;  // not a text
        c.request(service());
        EXPECT_TRUE(sdk().loads().empty());
        EXPECT_TRUE(log.containsError(c.setting));
        // With the key gone, the same request must still return without a load. A later row for
        // the same setting starts by writing the key again, so the erase does not carry over.
        Settings::current().raw.erase(c.setting);
        c.request(service());
        EXPECT_TRUE(sdk().loads().empty());
    }
    // The loader that takes a placement id and does nothing.
    service().LoadInterstitalAd("i");
    // This is the one-argument overload; the three-argument one used in the other tests does load.
    EXPECT_TRUE(sdk().loads().empty());
}

// Follows one interstitial from a refused show through load, show, click and close, watching the
// static loaded flag at each stage.
TEST_F(FurtherAdOperationsTest, InterstitialIsMarkedReadyShownOnRequestAndClearedOnTheMainThread) {
    auto& s = service();
    // Before any load: the gate toasts and shows nothing.
    s.ShowInterstitalAd();
    EXPECT_TRUE(sdk().shows().empty());
    EXPECT_EQ(toasts(), Strings{"请先加载广告或等待广告加载完成"});
    ASSERT_TRUE(line("<Mirel Log>...请先加载广告或等待广告加载完成"));

    // The flag alone is not enough: the SDK must have one ready too.
    CSJFunctionScript::interstitialAdLoadSuccess = true;
    // The flag is raised by hand with no ad loaded, which isolates the second half of the gate,
    // the SDK's own readiness.
    s.ShowInterstitalAd();
    EXPECT_TRUE(sdk().shows().empty());
    EXPECT_TRUE(CSJFunctionScript::interstitialAdLoadSuccess) << "the gate leaves the flag";
    // Lowered again so that finding it true after the load proves that the load callback raised
    // it.
    CSJFunctionScript::interstitialAdLoadSuccess = false;

    // The steps come 0, 1 and 2 seconds after the show. The short pump after showing therefore
    // reaches only the first, and the later pump(2) brings the total to 2.1 and covers the click
    // and the close.
    sdk().scriptShow(AdKind::Interstitial, ShowScript()
                                               .then({ShowStep::Type::Show, 0})
                                               .then({ShowStep::Type::Click, 1})
                                               .then({ShowStep::Type::Close, 2}));
    s.LoadInterstitalAd(true, "i1", false);
    pump(engine::ads::kDefaultLoadDelay);
    EXPECT_TRUE(CSJFunctionScript::interstitialAdLoadSuccess);
    // Loading and showing are separate requests here, unlike the banner, which shows itself.
    EXPECT_TRUE(sdk().shows().empty()) << "a loaded interstitial is not shown by itself";
    EXPECT_TRUE(sdk().interstitialAdReady());

    s.ShowInterstitalAd();
    pump(0.1);
    ASSERT_EQ(sdk().shows().size(), 1u);
    EXPECT_TRUE(sdk().shows()[0].hadAd);
    // The click and the close have not happened yet at 0.1 seconds, so it must be the show
    // callback that cleared the flag.
    EXPECT_FALSE(CSJFunctionScript::interstitialAdLoadSuccess) << "cleared by the show callback";
    EXPECT_TRUE(line("<Mirel Log>..., ecpm:100.00,  ritID:i1,  adnName:standin"));

    // Set again meanwhile: the dismiss clears it too.
    CSJFunctionScript::interstitialAdLoadSuccess = true;
    // The flag was raised by hand just above, so seeing it false now is the work of the dismiss
    // callback and not a leftover of the show.
    pump(2);
    EXPECT_FALSE(CSJFunctionScript::interstitialAdLoadSuccess);
    // The gate message appears twice, once for the show before any load and once for the show with
    // only the flag set.
    Strings expected = {"请先加载广告或等待广告加载完成", "请先加载广告或等待广告加载完成",
                        "OnInterstitialAdLoad",           "InterstitialAd OnAdShow",
                        "InterstitialAd click",           "InterstitialAd OnAdDismiss"};
    EXPECT_EQ(toasts(), expected);

    // The SDK made the show's calls on its own thread; the bodies ran on the main one.
    int onWorker = 0;
    // The recorded calls tell where the SDK called from, not where the body ran. The load callback
    // is expected on the main thread, while other interstitial calls are counted when they come
    // from elsewhere.
    for (auto& call : sdk().calls()) {
        if (call.kind != AdKind::Interstitial) continue;
        if (call.operation == "OnInterstitialAdLoad")
            EXPECT_EQ(call.thread, mainThread);
        else
            onWorker += call.thread != mainThread;
    }
    // Three stands for the scripted show, click and close.
    EXPECT_EQ(onWorker, 3);
    expectAllOnMainThread();
}

// No show is requested in this test: the load callback has to start it. A failed load afterwards
// must report its error and start no show.
TEST_F(FurtherAdOperationsTest, ABannerShowsItselfOnceLoaded) {
    auto& s = service();
    sdk().scriptShow(AdKind::Banner, ShowScript()
                                         .then({ShowStep::Type::Show, 0})
                                         .then({ShowStep::Type::Click, 0.5})
                                         .then({ShowStep::Type::Close, 1}));
    s.LoadBannerAd("b1");
    // The close comes 1 second after the show, and the show follows the load, so the time pumped
    // is the load delay plus 1 second and a margin of 0.2.
    pump(engine::ads::kDefaultLoadDelay + 1.2);
    Strings expected = {"OnBannerAdLoad", "BannerAd OnAdShow", "BannerAd OnAdClicked",
                        "BannerAd OnAdDismiss"};
    EXPECT_EQ(toasts(), expected);
    auto show = line("<Mirel Log>...BannerAd OnAdShow");
    ASSERT_TRUE(show);
    EXPECT_EQ(show->level, Level::Info);
    EXPECT_TRUE(line("<Mirel Log>..., ecpm:100.00,  ritID:b1,  adnName:standin")) << "the banner's show line";

    // A banner that fails to load.
    sdk().scriptLoad(AdKind::Banner, LoadScript::error(20001, "no fill"));
    s.LoadBannerAd("b2");
    pump(1);
    auto err = line("<Mirel Log>...OnError-- code : 20001--message : no fill");
    ASSERT_TRUE(err);
    EXPECT_EQ(err->level, Level::Error);
    EXPECT_EQ(toasts().back(), "OnError-- code : 20001--message : no fill");
    // Still the one show of the first banner, so the error path did not try to show anything.
    EXPECT_EQ(sdk().shows().size(), 1u);
    expectAllOnMainThread();
}

// Every operation of the further callback classes, called as the SDK would, from a thread
// of its own: nothing happens inside the call, and the body runs on the main thread.
TEST_F(FurtherAdOperationsTest, CallbacksLogToastAndSetTheirFlagOnTheMainThreadWhateverThreadCalls) {
    // One callback operation with the log line, toast and flag it must leave. A row whose callback
    // should clear or keep a raised flag sets startSet, since a flag that was false all along
    // would prove nothing.
    struct Case {
        const char* name;
        std::function<void(CSJFunctionScript*)> call;
        const char* line;
        Level level;
        const char* toast;      // null: none
        int interstitialAfter;  // -1: unchanged (starts true for the clearing cases, else false)
        // Defaults to false, so rows that do not care about the flag leave it out.
        bool startSet = false;
    };
    using S = CSJFunctionScript;
    const auto I = Level::Info;
    const auto E = Level::Error;
    // The callback objects and their text arguments are temporaries that are gone before the main
    // thread runs the body, so what is queued must not refer back to them. The load rows pass a
    // null ad, which their bodies must accept. Download progress is the second number over the
    // first: 100 of 400 prints 0.25, and 1 of 3 prints 0.333333.
    const std::vector<Case> cases = {
        {"banner load error", [](S* s) { S::BannerAdCallback(s).OnError(3, "gone"); },
         "<Mirel Log>...OnError-- code : 3--message : gone", E, "OnError-- code : 3--message : gone", -1},
        {"banner loaded", [](S* s) { S::BannerAdCallback(s).OnBannerAdLoad(nullptr); },
         "<Mirel Log>...OnBannerAdLoad", I, "OnBannerAdLoad", -1},
        {"banner fill failure", [](S* s) { S::BannerAdCallback(s).OnWaterfallRitFillFail("rit 9"); },
         "<Mirel Log>...fillFailMessageInfo:rit 9", I, nullptr, -1},
        {"banner clicked", [](S* s) { S::BannerAdInteractionCallback(s).OnAdClicked(); },
         "<Mirel Log>...BannerAd OnAdClicked", I, "BannerAd OnAdClicked", -1},
        {"banner shown", [](S* s) { S::BannerAdInteractionCallback(s).OnAdShow(); },
         "<Mirel Log>...BannerAd OnAdShow", I, "BannerAd OnAdShow", -1},
        {"banner dismissed", [](S* s) { S::BannerAdInteractionCallback(s).OnAdDismiss(); },
         "<Mirel Log>...BannerAd OnAdDismiss", I, "BannerAd OnAdDismiss", -1},
        {"interstitial load error", [](S* s) { S::InterstitialAdCallback(s).OnError(-8, "net"); },
         "<Mirel Log>...OnError-- code : -8--message : net", E, "OnError-- code : -8--message : net", -1},
        {"interstitial loaded", [](S* s) { S::InterstitialAdCallback(s).OnInterstitialAdLoad(nullptr); },
         "<Mirel Log>...OnInterstitialAdLoad", I, "OnInterstitialAdLoad", 1},
        {"interstitial clicked", [](S* s) { S::InterstitialAdInteractionCallback(s).OnAdClicked(); },
         "<Mirel Log>...InterstitialAd click", I, "InterstitialAd click", -1, true},
        {"interstitial shown", [](S* s) { S::InterstitialAdInteractionCallback(s).OnAdShow(); },
         "<Mirel Log>...InterstitialAd OnAdShow", I, "InterstitialAd OnAdShow", 0, true},
        {"interstitial dismissed", [](S* s) { S::InterstitialAdInteractionCallback(s).OnAdDismiss(); },
         "<Mirel Log>...InterstitialAd OnAdDismiss", I, "InterstitialAd OnAdDismiss", 0, true},
        {"interstitial fill failure",
         [](S* s) { S::InterstitialAdInteractionCallback(s).OnWaterfallRitFillFail("none"); },
         "<Mirel Log>...fillFailMessageInfo:none", I, nullptr, -1, true},
        {"interstitial show failure",
         [](S* s) { S::InterstitialAdInteractionCallback(s).OnAdShowFailed(5, "busy"); },
         "<Mirel Log>...OnAdShowFailed Errcode:5, errMsg:busy", I, nullptr, -1, true},
        {"native load error", [](S* s) { S::NativeAdListener(s).OnError(4, "empty"); },
         "<Mirel Log>...NativeAd OnError-- code : 4--message : empty", E,
         "NativeAd OnError-- code : 4--message : empty", -1},
        {"native fill failure", [](S* s) { S::NativeAdListener(s).OnWaterfallRitFillFail("x"); },
         "<Mirel Log>...fillFailMessageInfo:x", I, nullptr, -1},
        {"download idle", [](S* s) { S::AppDownloadListener(s).OnIdle(); }, "<Mirel Log>...AppDownload idle",
         I, "AppDownload idle", -1},
        {"download active",
         [](S* s) { S::AppDownloadListener(s).OnDownloadActive(400, 100, "f.apk", "Reels"); },
         "<Mirel Log>...AppDownload Active---appName:Reels; progress:0.25", I,
         "AppDownload Active---appName:Reels; progress:0.25", -1},
        {"download active, a third",
         [](S* s) { S::AppDownloadListener(s).OnDownloadActive(3, 1, "f.apk", "Reels"); },
         "<Mirel Log>...AppDownload Active---appName:Reels; progress:0.333333", I,
         "AppDownload Active---appName:Reels; progress:0.333333", -1},
        {"download paused",
         [](S* s) { S::AppDownloadListener(s).OnDownloadPaused(400, 100, "f.apk", "Reels"); },
         "<Mirel Log>...AppDownload Paused---appName:Reels", I, "AppDownload Paused---appName:Reels", -1},
        {"download failed",
         [](S* s) { S::AppDownloadListener(s).OnDownloadFailed(400, 100, "f.apk", "Reels"); },
         "<Mirel Log>...AppDownload Failed---appName:Reels", I, "AppDownload Failed---appName:Reels", -1},
        {"download finished",
         [](S* s) { S::AppDownloadListener(s).OnDownloadFinished(400, "f.apk", "Reels"); },
         "<Mirel Log>...AppDownload Finished---appName:Reels", I, "AppDownload Finished---appName:Reels", -1},
        {"installed", [](S* s) { S::AppDownloadListener(s).OnInstalled("f.apk", "Reels"); },
         "<Mirel Log>...App Installed---appName:Reels", I, "App Installed---appName:Reels", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        // The flag is static and would otherwise carry the result of one row into the next.
        CSJFunctionScript::interstitialAdLoadSuccess = c.startSet;
        const size_t toastsBefore = toasts().size();
        // Looked up on the main thread, so the worker only uses a pointer it is given.
        CSJFunctionScript* s = &service();
        std::thread sdkThread([&] { c.call(s); });
        // Joining before the checks means that the call has returned and no other thread touches
        // the log. The main thread has not run its queue yet, so a line found now could only have
        // been written inside the call.
        sdkThread.join();
        EXPECT_FALSE(line(c.line)) << "nothing runs inside the SDK's call";
        EXPECT_EQ(toasts().size(), toastsBefore);
        // Runs the queued body on this thread; the effects are expected from here on.
        settle();
        auto l = line(c.line);
        ASSERT_TRUE(l) << log.all();
        EXPECT_EQ(l->level, c.level);
        auto t = toasts();
        // Comparing counts as well as text catches a callback that toasts twice, or one that
        // should stay silent and does not.
        if (c.toast) {
            ASSERT_EQ(t.size(), toastsBefore + 1);
            EXPECT_EQ(t.back(), c.toast);
        } else {
            EXPECT_EQ(t.size(), toastsBefore);
        }
        // A negative value means that the flag must equal its starting value: the interstitial
        // click starts at true and must leave it true, while show and dismiss expect 0 and must
        // turn it false.
        if (c.interstitialAfter < 0)
            EXPECT_EQ(CSJFunctionScript::interstitialAdLoadSuccess, c.startSet);
        else
            EXPECT_EQ(CSJFunctionScript::interstitialAdLoadSuccess, c.interstitialAfter == 1);
    }
    expectAllOnMainThread();
}

// Two flags are involved: the service's nativeAdExpressed picks the field that holds the ad, while
// the ad's own express flag only decides the text. The mixed row, false with an express ad, tells
// them apart: it logs True yet lands in nativeAd.
TEST_F(FurtherAdOperationsTest, ANativeAdIsKeptByItsExpressFlagWithAnInteractionCallbackAndNotShown) {
    struct Case {
        bool nativeAdExpressed;
        bool adExpress;
        const char* text;
    };
    const std::vector<Case> cases = {
        {true, true, "OnNativeAdLoad isExpress:True"},
        {false, true, "OnNativeAdLoad isExpress:True"},
        {false, false, "OnNativeAdLoad isExpress:False"},
    };
    auto& s = service();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + std::string(c.nativeAdExpressed ? " into express" : " into normal"));
        // Both fields are emptied so that the one expected to stay null cannot hold an ad from the
        // row before.
        s.nativeAd = nullptr;
        s.expressNativeAd = nullptr;
        s.nativeAdExpressed = c.nativeAdExpressed;
        // The ad is loaded directly through the SDK, so the flag set above is not changed by a
        // service loader on the way.
        auto ad = nativeAdFromTheSdk(c.adExpress);
        ASSERT_TRUE(ad);
        CSJFunctionScript::NativeAdListener(&s).OnNativeAdLoad(ad);
        settle();
        // This text is expected at error level although nothing failed, so a change of level
        // breaks the test.
        EXPECT_TRUE(log.containsError(std::string("<Mirel Log>...") + c.text));
        EXPECT_EQ(toasts().back(), c.text);
        EXPECT_EQ(s.expressNativeAd, c.nativeAdExpressed ? ad : nullptr);
        EXPECT_EQ(s.nativeAd, c.nativeAdExpressed ? nullptr : ad);
        EXPECT_FALSE(ad->shown());
    }
    // Its interaction callback is the feed's: once shown, both held ads are let go.
    auto held = s.nativeAd;
    // The last row stored its ad in nativeAd, so the order of the rows matters here: ending on an
    // express row would leave this null. The local pointer keeps the ad alive after the service
    // lets go of it.
    ASSERT_TRUE(held);
    // The ad is shown directly, not through the service, so only the callback attached when it was
    // loaded can clear the field and raise the toast.
    held->show(0, 0, 0);
    pump(0.1);
    EXPECT_EQ(s.nativeAd, nullptr);
    EXPECT_EQ(toasts().back(), "OnAdShow");
    expectAllOnMainThread();
}

// Calls setPrivacyConfig three times and compares the full text each time. The flags swap on each
// call, so the third set equals the first, but the coordinates do not follow that pattern: they
// read 0.5, 0.5 and then 0.
TEST_F(FurtherAdOperationsTest, PrivacyConfigStartsFixedThenInvertsEveryFlagOnEachCall) {
    auto& s = service();
    const std::vector<std::string> lines = {
        "<Mirel Log>...SetPrivacyConfig；limitPersonalAds:False；canUseLocation:False；SetLongitude:0.5；"
        "SetLatitude:0.5；SetNotAdult:False；SetLimitProgrammaticAds:False；canUsePhoneState:False；"
        "canUseWifiState:True；canUseWriteExternal:True",
        "<Mirel Log>...SetPrivacyConfig；limitPersonalAds:True；canUseLocation:True；SetLongitude:0.5；"
        "SetLatitude:0.5；SetNotAdult:True；SetLimitProgrammaticAds:True；canUsePhoneState:True；"
        "canUseWifiState:False；canUseWriteExternal:False",
        "<Mirel Log>...SetPrivacyConfig；limitPersonalAds:False；canUseLocation:False；SetLongitude:0；"
        "SetLatitude:0；SetNotAdult:False；SetLimitProgrammaticAds:False；canUsePhoneState:False；"
        "canUseWifiState:True；canUseWriteExternal:True",
    };
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        s.setPrivacyConfig();
        auto handed = sdk().privacyConfigs();
        // Each call must hand over exactly one more record, even though the service keeps a single
        // one between calls.
        ASSERT_EQ(handed.size(), i + 1);
        ASSERT_TRUE(s.privacyConfig);
        EXPECT_EQ(handed.back().canUseLocation, s.privacyConfig->canUseLocation)
            << "the record kept is the one handed";
        EXPECT_EQ(sdk().debugLines().back().text, lines[i]) << "written to the SDK's own log";
        EXPECT_EQ(toasts().back(), lines[i]);
    }
    // Earlier records are read again after the last call. The second must still say true for
    // location although the current value is false, so what was handed over has to keep its state
    // from that moment.
    auto handed = sdk().privacyConfigs();
    EXPECT_FALSE(handed[0].canUseLocation);
    EXPECT_TRUE(handed[1].canUseLocation);
    EXPECT_EQ(handed[1].longitude, 0.5);
    EXPECT_FALSE(handed[1].canUseWifiState);
    EXPECT_FALSE(handed[1].canWriteExternalStorage);
    EXPECT_EQ(handed[2].latitude, 0);
}

// Checks the values that reach the SDK and then the complete log. These calls write at error level
// and raise no toast.
TEST_F(FurtherAdOperationsTest, SettingsCallsReachTheSdkAndLogAtErrorLevel) {
    auto& s = service();
    s.setUserSegment();
    auto segments = sdk().userSegments();
    ASSERT_EQ(segments.size(), 1u);
    EXPECT_EQ(segments[0].userId, "1234");
    EXPECT_EQ(segments[0].channel, "Apple");
    EXPECT_EQ(segments[0].subChannel, "AppleStore");
    EXPECT_EQ(segments[0].userGroup, "group1");
    EXPECT_EQ(segments[0].age, 30);
    EXPECT_EQ(segments[0].gender, engine::ads::Gender::Female);
    // The size is checked along with one entry, so an extra or lost pair is noticed even when key2
    // is right.
    EXPECT_EQ(segments[0].customData.size(), 3u);
    EXPECT_EQ(segments[0].customData.at("key2"), "value2");

    s.setThemeMode(engine::ads::ThemeStatus::Night);
    s.setThemeMode(engine::ads::ThemeStatus::Normal);
    // Both modes are compared in order, so a repeated or swallowed change would fail.
    EXPECT_EQ(sdk().themeStatuses(), (std::vector<engine::ads::ThemeStatus>{
                                         engine::ads::ThemeStatus::Night, engine::ads::ThemeStatus::Normal}));

    s.LauchVisiableTestTool();
    EXPECT_EQ(sdk().visualDebugToolLaunches(), 1);

    // The ones that do nothing.
    s.FunctionDispatch("anything");
    s.getSystemLocationPrivilege();

    // The list must match completely and in order. The two calls above that do nothing have no
    // entry, so a line written by either would make the lists differ.
    const Strings expected = {
        "<Mirel Log>setUserSegment completed.请在埋点中验证设置成功(测试验证):userID:1234, channel:Apple, "
        "age:30, "
        "custom:{key1=value1, key2=value2, key3=value3}",
        "<Mirel Log>themeStatus change to: Night",
        "<Mirel Log>themeStatus change to: Normal",
        "<Mirel Log>开启可视化测试工具",
    };
    Strings got;
    // The level is checked line by line, with the text as the message, so a failure names the line
    // that has the wrong level.
    for (auto& l : log.lines()) {
        EXPECT_EQ(l.level, Level::Error) << l.text;
        got.push_back(l.text);
    }
    EXPECT_EQ(got, expected);
    EXPECT_TRUE(toasts().empty());
    EXPECT_TRUE(sdk().loads().empty());
}
