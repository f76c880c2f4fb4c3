/*
 * Checks the ad service request by request: the parameters it hands to the SDK, the gates in front
 * of its shows, the life of a feed ad, and the log line and toast of its callbacks. Most tests
 * walk a table of cases through one service and one SDK, scripting the outcome, making the request
 * and pumping until the callbacks have arrived. What the SDK records adds up over the cases, so
 * the checks count from a mark or look at the last entry. The log is cleared where a case needs a
 * fresh one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AdsFixture.h"
#include "core/Settings.h"

using engine::ads::AdKind;
using engine::ads::LoadScript;
using engine::ads::ShowScript;
using engine::ads::ShowStep;
using Strings = std::vector<std::string>;

namespace {

class CSJFunctionScriptTest : public AdsFixture {};

}  // namespace

// Compares the complete parameter list of a unit, so an added, dropped or reordered setting fails
// as well as a wrong value. The order is that of the setter calls, and a setting made twice is
// listed twice, as splashButtonType is for the splash.
TEST_F(CSJFunctionScriptTest, UnitParametersInTheOrderSetSizedFromTheScreen) {
    struct Case {
        const char* name;
        engine::Vec2 screen;
        std::function<void(CSJFunctionScript&)> request;
        AdKind kind;
        Strings params;
    };
    // Sizes are cut to whole pixels, not rounded. Half of 1081x2340 is 540.5x1170 and becomes
    // 540x1170; a screen of 1081.9x2340.6 becomes 1081x2340. The bottom feed ad asks for 750x330
    // on a screen of 1080x2340, which shows that its size does not follow the screen.
    const std::vector<Case> cases = {
        {"reward on the start size, user 1",
         {750, 1334},
         [](CSJFunctionScript& s) { s.LoadExpressRewardAdV("r1", 1); },
         AdKind::RewardVideo,
         {"codeId=r1", "imageAcceptedSize=750x1334", "rewardName=100", "rewardAmount=100", "userID=1",
          "mediaExtra=media_extra", "expressAd=true", "rewardVideoOption={muted=true}"}},
        {"reward, normal, large user id",
         {1080, 2340},
         [](CSJFunctionScript& s) { s.LoadRewardAd("r2", false, 9876543210LL); },
         AdKind::RewardVideo,
         {"codeId=r2", "imageAcceptedSize=1080x2340", "rewardName=100", "rewardAmount=100",
          "userID=9876543210", "mediaExtra=media_extra", "expressAd=false",
          "rewardVideoOption={muted=true}"}},
        {"half full-screen truncates",
         {1081, 2340},
         [](CSJFunctionScript& s) { s.LoadExpressFullscreenV("f1", true); },
         AdKind::FullScreenVideo,
         {"codeId=f1", "express2=true", "imageAcceptedSize=540x1170",
          "videoOption={express2=true,muted=false}"}},
        {"full full-screen",
         {1081.9f, 2340.6f},
         [](CSJFunctionScript& s) { s.LoadFullscreenAd("f2", false, false); },
         AdKind::FullScreenVideo,
         {"codeId=f2", "express2=false", "imageAcceptedSize=1081x2340",
          "videoOption={express2=false,muted=false}"}},
        {"splash",
         {1080, 2340},
         [](CSJFunctionScript& s) { s.LoadNormalSplashAd("s1"); },
         AdKind::Splash,
         {"codeId=s1", "splashButtonType=1", "downloadType=0", "imageAcceptedSize=1080x2340",
          "expressAd=false", "splashButtonType=1"}},
        {"bottom feed keeps its express size whatever the screen",
         {1080, 2340},
         [](CSJFunctionScript& s) { s.LoadExpressNativeAdBottom("n1"); },
         AdKind::Feed,
         {"codeId=n1", "nativeAdOptions={}", "expressAd=true", "videoOption={express2=false,muted=false}",
          "expressViewAcceptedSize=750x330", "adCount=1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Has to be set before the request, which takes the size from here when it builds the
        // unit.
        CSJFunctionScript::screenSize = c.screen;
        const size_t before = sdk().loads().size();
        c.request(service());
        auto loads = sdk().loads();
        // Stops the test when no unit was made, because back() on an empty list is undefined.
        ASSERT_EQ(loads.size(), before + 1) << "one unit per request";
        EXPECT_EQ(loads.back().kind, c.kind);
        EXPECT_EQ(loads.back().unit.describe(), c.params);
        // The timeout is compared for splash loads, which pass 3.
        if (c.kind == AdKind::Splash) {
            EXPECT_EQ(loads.back().timeout, 3);
        }
    }
    // Six requests of four kinds share one manager. The fixture sets the service's pointer to
    // null, so the first request has to fetch it.
    EXPECT_EQ(sdk().managerFetches(), 1) << "the manager is fetched once and kept";
    EXPECT_TRUE(service().nativeAdExpressed);
    // One of the two reward cases goes through LoadExpressRewardAdV, hence one line.
    EXPECT_EQ(log.count("<Mirel Log>...Load ExpressReward Vertical"), 1u);
    EXPECT_TRUE(log.contains("LoadNormalSplashAd========s1"));

    // So far nothing has been delivered. The position line is written when the feed ad arrives, so
    // time must pass before looking for it.
    pump(1);
    EXPECT_TRUE(log.contains("_showPoint_showPoint_showPoint_showPoint(0.0, -1005.0)"));
}

// The fallback source goes to the SDK inside the request itself: the counts are read without a
// pump in between. It is handed over again for a second splash, not remembered from the first.
TEST_F(CSJFunctionScriptTest, EverySplashLoadHandsOverTheFallbackSourceOfTheSettingsFirst) {
    service().LoadNormalSplashAd("s1");
    ASSERT_EQ(sdk().fallbacks().size(), 1u);
    service().LoadNormalSplashAd("s2");
    auto fallbacks = sdk().fallbacks();
    ASSERT_EQ(fallbacks.size(), 2u);
    for (auto& f : fallbacks) {
        EXPECT_EQ(f.networkCode, 1);
        EXPECT_EQ(f.appId, "5100001");
        EXPECT_EQ(f.placementId, "887000001");
    }
    EXPECT_EQ(log.count("=========SetSplashUserData==========887000001"), 2u);

    // A settings file without the source: logged, and the splash still loads.
    Settings::current().raw.erase("ad_splash_fallback_placement_id");
    // The fallback count stays at 2 while the loads rise to 3: a missing setting drops the
    // fallback but not the ad. The fixture restores the erased key after the test.
    service().LoadNormalSplashAd("s3");
    EXPECT_EQ(sdk().fallbacks().size(), 2u);
    EXPECT_EQ(sdk().loads().size(), 3u);
    EXPECT_TRUE(log.containsError("ad_splash_fallback_placement_id"));
}

// A show passes two gates, the load flag and the presence of a cached ad. The cases with the flag
// true and nothing cached reach the second gate, which refuses with the same text as the first.
// The reward text differs slightly from the one used for full-screen and splash ads, so the two
// are not interchangeable here.
TEST_F(CSJFunctionScriptTest, ShowGatesToastAndAskTheSdkForNothing) {
    struct Case {
        const char* name;
        bool flag;
        std::function<void()> show;
        // Points at the static flag of the case's ad kind, so one loop can set, compare and reset
        // whichever flag the case is about.
        bool* flagField;
        const char* text;
    };
    auto& s = service();
    const std::vector<Case> cases = {
        {"reward, flag false", false, [&] { s.ShowRewardAd(); }, &CSJFunctionScript::rewardVideoAdLoadSuccess,
         "请先加载广告或等广告加载完成"},
        {"reward, flag true, nothing cached", true, [&] { s.ShowRewardAd(); },
         &CSJFunctionScript::rewardVideoAdLoadSuccess, "请先加载广告或等广告加载完成"},
        {"full-screen, flag false", false, [&] { s.ShowFullscreenAd(); },
         &CSJFunctionScript::fullVideoAdLoadSuccess, "请先加载广告或等待广告加载完成"},
        {"full-screen, flag true, nothing cached", true, [&] { s.ShowFullscreenAd(); },
         &CSJFunctionScript::fullVideoAdLoadSuccess, "请先加载广告或等待广告加载完成"},
        {"splash, flag false", false, [&] { s.ShowSplashAd(); }, &CSJFunctionScript::splashAdLoadSuccess,
         "请先加载广告或等待广告加载完成"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The check below wants exactly one line, so what an earlier case logged has to go.
        log.clear();
        *c.flagField = c.flag;
        const size_t toastsBefore = toasts().size();
        c.show();
        // The list covers the whole test: a show that slipped through in an earlier case would
        // still be seen.
        EXPECT_TRUE(sdk().shows().empty()) << "no show asked of the SDK";
        EXPECT_EQ(*c.flagField, c.flag) << "a failed gate leaves the flag";
        ASSERT_EQ(toasts().size(), toastsBefore + 1);
        EXPECT_EQ(toasts().back(), c.text);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].level, engine::log::Level::Info);
        // The log line is the toast text behind a fixed prefix, written at Info level although the
        // show was refused.
        EXPECT_EQ(log.lines()[0].text, std::string("<Mirel Log>...") + c.text);
        *c.flagField = false;
    }
}

// Follows the feed ad through its possible lives: none there, none delivered, three delivered,
// closed twice, and closed while still loading. Throughout, an ad that the service lets go is
// disposed once and a close with nothing to dispose is harmless. The steps build on each other, as
// the service keeps its state between them.
TEST_F(CSJFunctionScriptTest, FeedAdShowsOnlyTheFirstAdAndIsDisposedOnce) {
    auto& s = service();
    CSJFunctionScript::screenSize = {1080, 2340};

    // A close before any feed ad: only the two bracketing lines.
    s.closeNavitiveAd();
    // Compares the entire log, so an extra line about an ad that does not exist would fail.
    EXPECT_EQ(log.all(), "disposeNativeAd@@@@@@@start\ndisposeNativeAd@@@@@@@@@@@finish\n");

    // No ad delivered: counted, nothing shown, nothing kept.
    sdk().scriptLoad(AdKind::Feed, LoadScript::feed(0));
    s.LoadExpressNativeAdBottom("n0");
    pump(1);
    EXPECT_TRUE(log.contains("OnFeedAdLoad size 0"));
    // An empty delivery must not leave a half-kept ad behind, or the next close would try to
    // dispose it.
    EXPECT_EQ(s.aNativeAd, nullptr);
    EXPECT_FALSE(s.mNativeAd.has_value());
    EXPECT_FALSE(log.contains("_showPoint"));

    // Three ads: the first one is shown at (200, 100) and kept.
    sdk().scriptLoad(AdKind::Feed, LoadScript::feed(3));
    s.LoadExpressNativeAdBottom("n3");
    pump(1);
    EXPECT_TRUE(log.contains("OnFeedAdLoad size 3"));
    auto ads = sdk().feedAds();
    ASSERT_EQ(ads.size(), 3u);
    EXPECT_TRUE(ads[0]->onScreen());
    // Index 0 is the ad's place in the delivered list. The other two ads are delivered but stay
    // unshown.
    EXPECT_EQ(ads[0]->showIndex(), 0);
    EXPECT_EQ(ads[0]->x(), 200);
    EXPECT_EQ(ads[0]->y(), 100);
    EXPECT_FALSE(ads[1]->shown());
    EXPECT_FALSE(ads[2]->shown());
    EXPECT_EQ(s.aNativeAd, ads[0]);
    ASSERT_TRUE(s.mNativeAd.has_value());
    // Kept for the close below, whose log line must carry this same text.
    const std::string rawText = s.mNativeAd->text();
    EXPECT_TRUE(log.containsError("<Mirel Log>...NativeAd onSuccess : "));
    // The first of the two success toasts comes from the empty delivery above, as the toast list
    // is not cleared in between. An empty delivery counts as a success but leads to no render or
    // show toast.
    Strings expectedToasts = {"NativeAd onSuccess : ", "NativeAd onSuccess : ", "OnRenderSuccess",
                              "OnAdShow"};
    EXPECT_EQ(toasts(), expectedToasts);

    // The close disposes it; a second close finds nothing to dispose.
    log.clear();
    s.closeNavitiveAd();
    EXPECT_EQ(log.all(), "disposeNativeAd@@@@@@@start\nthis.aNativeAd" + rawText +
                             "\ndisposeNativeAd@@@@@@@@@@@finish\n");
    EXPECT_FALSE(ads[0]->onScreen());
    // The second close must find the pointer already dropped. The dispose count stays at 1 and the
    // log gains no second line naming the ad.
    s.closeNavitiveAd();
    EXPECT_EQ(ads[0]->disposeCount(), 1);
    EXPECT_EQ(log.count("this.aNativeAd"), 1u);

    // A load asked for, then a close before it arrives: the window that wanted the ad is
    // gone, so the ad is let go unshown and the next close has nothing to dispose.
    s.LoadExpressNativeAdBottom("late");
    // Comes before the pump, so the request is still under way and there is no ad to dispose yet.
    // The service has to remember the close until the load arrives.
    s.closeNavitiveAd();
    pump(1);
    auto late = sdk().feedAds().back();
    EXPECT_EQ(late->codeId(), "late");
    EXPECT_FALSE(late->shown());
    // Disposed on arrival by the service itself, since no later close would know of this ad.
    EXPECT_EQ(late->disposeCount(), 1);
    EXPECT_TRUE(log.contains("NativeAd loaded after its close: not shown"));
    EXPECT_EQ(s.aNativeAd, nullptr);
    // One asked for after the close is shown as usual.
    s.LoadExpressNativeAdBottom("next");
    // The earlier close must cancel just the loads asked for before it. If it stayed in force,
    // this ad would be thrown away too.
    pump(1);
    auto next = sdk().feedAds().back();
    EXPECT_TRUE(next->onScreen());
    EXPECT_EQ(s.aNativeAd, next);
    s.closeNavitiveAd();
    EXPECT_EQ(next->disposeCount(), 1);
    // The closes since then have not touched the first ad again.
    EXPECT_EQ(ads[0]->disposeCount(), 1);
    expectAllOnMainThread();
}

// Plants one ad in both single-ad fields and then lets an unrelated feed ad load and show. The
// callbacks of that feed ad must empty both fields, although the ad they held was not the one
// shown.
TEST_F(CSJFunctionScriptTest, FeedInteractionClearsTheSingleNativeAd) {
    auto& s = service();
    auto held = std::make_shared<engine::ads::FeedAd>(99, "x", 0, 1, 1);
    s.nativeAd = held;
    s.expressNativeAd = held;
    s.LoadExpressNativeAdBottom("n");
    pump(1);
    EXPECT_EQ(s.nativeAd, nullptr);
    EXPECT_EQ(s.expressNativeAd, nullptr);
    // Both lines are logged at Error level even though they report success; a change of level
    // fails here.
    EXPECT_TRUE(log.containsError("<Mirel Log>...OnAdShow"));
    EXPECT_TRUE(log.containsError("<Mirel Log>...OnRenderSuccess"));
}

// Goes through eight failures, five while loading and three while showing. The load failures leave
// all flags down. A failed show finds the flag as the load left it: full-screen and splash stay
// true, since the failure does not clear them, while the reward flag is already down by then.
TEST_F(CSJFunctionScriptTest, LoadErrorsAndShowFailuresChangeNoFlagAndRaiseNothing) {
    struct Case {
        const char* name;
        AdKind kind;
        std::function<void()> script;
        std::function<void()> request;
        // Compared as a whole line, prefix included.
        const char* line;  // the log line
        bool errorLevel;
        const char* toast;  // null: no toast
        // What the flag must be after the failure. It is true for the failed full-screen show
        // alone, because that ad did load.
        bool fullFlagAfter;
        bool splashFlagAfter;
    };
    auto& s = service();
    auto& sd = sdk();
    const std::vector<Case> cases = {
        {"reward load error", AdKind::RewardVideo,
         [&] { sd.scriptLoad(AdKind::RewardVideo, LoadScript::error(40020, "no fill")); },
         [&] { s.LoadExpressRewardAdV("r", 1); },
         "<Mirel Log>...OnRewardVideoAdLoadError-- code : 40020--message : no fill", true,
         "OnRewardVideoAdLoadError-- code : 40020--message : no fill", false, false},
        {"full-screen load error", AdKind::FullScreenVideo,
         [&] { sd.scriptLoad(AdKind::FullScreenVideo, LoadScript::error(-2, "net")); },
         [&] { s.LoadExpressFullscreenV("f", false); },
         "<Mirel Log>...OnFullScreenError-- code : -2--message : net", true,
         "OnFullScreenError-- code : -2--message : net", false, false},
        {"splash load error", AdKind::Splash,
         [&] { sd.scriptLoad(AdKind::Splash, LoadScript::error(3, "gone")); },
         [&] { s.LoadNormalSplashAd("s"); }, "<Mirel Log>...OnError-- code : 3--message : gone", true,
         "OnError-- code : 3--message : gone", false, false},
        {"splash load timeout", AdKind::Splash, [&] { sd.scriptLoad(AdKind::Splash, LoadScript::timeout()); },
         [&] { s.LoadNormalSplashAd("s"); }, "<Mirel Log>...OnAdLoadTimeout", false, "OnAdLoadTimeout", false,
         false},
        {"feed load error", AdKind::Feed, [&] { sd.scriptLoad(AdKind::Feed, LoadScript::error(4, "empty")); },
         [&] { s.LoadExpressNativeAdBottom("n"); },
         "<Mirel Log>...NativeAd OnError-- code : 4--message : empty", true,
         "NativeAd OnError-- code : 4--message : empty", false, false},
        {"reward show failed", AdKind::RewardVideo,
         [&] { sd.scriptShow(AdKind::RewardVideo, ShowScript::showFailed(5, "busy")); },
         [&] { s.LoadExpressRewardAdV("r", 1); }, "<Mirel Log>...OnAdShowFailed Errcode:5, errMsg:busy",
         false, nullptr, false, false},
        {"full-screen show failed", AdKind::FullScreenVideo,
         [&] { sd.scriptShow(AdKind::FullScreenVideo, ShowScript::showFailed(6, "busy")); },
         [&] { s.LoadExpressFullscreenV("f", false); }, "<Mirel Log>...OnAdShowFailed Errcode:6, errMsg:busy",
         false, nullptr, true, false},
        {"splash show failed", AdKind::Splash,
         [&] { sd.scriptShow(AdKind::Splash, ShowScript::showFailed(7, "busy")); },
         [&] { s.LoadNormalSplashAd("s"); }, "<Mirel Log>...OnAdShowFailed Errcode:7, errMsg:busy", false,
         nullptr, false, true},
    };
    CloseWatcher watcher(log);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Needed between cases: the failed full-screen show leaves its flag true, and the splash
        // case after it expects false.
        CSJFunctionScript::rewardVideoAdLoadSuccess = false;
        CSJFunctionScript::fullVideoAdLoadSuccess = false;
        CSJFunctionScript::splashAdLoadSuccess = false;
        log.clear();
        // The outcome is queued before the request that is to meet it.
        c.script();
        c.request();
        // Longer than the timeout of 3 that splash loads pass, so the timeout case has come due as
        // well.
        pump(4);
        auto lines = log.lines();
        auto it = std::find_if(lines.begin(), lines.end(), [&](auto& l) { return l.text == c.line; });
        // Stops before `it` is dereferenced, and prints the log to show what was written instead.
        ASSERT_NE(it, lines.end()) << log.all();
        EXPECT_EQ(it->level == engine::log::Level::Error, c.errorLevel);
        auto t = toasts();
        // Failed shows are logged without a toast. To prove that, the 14 characters of "<Mirel
        // Log>..." are cut from the line and the rest, such as "OnAdShowFailed Errcode:5,
        // errMsg:busy", must not be among the toasts. The toasts of earlier cases are still in the
        // list, which does no harm because no two cases share a text.
        if (c.toast)
            EXPECT_NE(std::find(t.begin(), t.end(), c.toast), t.end());
        else
            EXPECT_EQ(std::find(t.begin(), t.end(), std::string(c.line).substr(14)), t.end());
        EXPECT_FALSE(CSJFunctionScript::rewardVideoAdLoadSuccess);
        EXPECT_EQ(CSJFunctionScript::fullVideoAdLoadSuccess, c.fullFlagAfter);
        EXPECT_EQ(CSJFunctionScript::splashAdLoadSuccess, c.splashFlagAfter);
        EXPECT_EQ(s.aNativeAd, nullptr);
    }
    // One watcher spans all the cases. The reward show that failed is the one to mind here: it
    // must not be taken for a close.
    EXPECT_TRUE(watcher.seen.empty()) << "no close, no event";
    expectAllOnMainThread();
}

// Covers callbacks that a normal show does not reach, by scripting a show of two steps: the show
// itself and the step in question. Texts are compared exactly, with their uneven blanks. The play
// errors even carry the " < Mirel Log > " prefix into the toast, whereas the other toasts leave
// the prefix out.
TEST_F(CSJFunctionScriptTest, RarelyCalledCallbacksLogAndToastTheirTexts) {
    using T = ShowStep::Type;
    struct Case {
        AdKind kind;
        ShowStep step;
        const char* line;
        engine::log::Level level;
        const char* toast;  // null: none
        // Set for the two render failures, whose line goes to the SDK's debug log while the toast
        // appears as usual.
        bool sdkDebugLog = false;
    };
    const auto I = engine::log::Level::Info;
    const auto E = engine::log::Level::Error;
    const std::vector<Case> cases = {
        {AdKind::RewardVideo,
         {T::Click, 0.1},
         "<Mirel Log>...expressRewardAd bar click",
         I,
         "expressRewardAd bar click"},
        {AdKind::RewardVideo,
         {T::VerifyFail, 0.1},
         "<Mirel Log>...OnRewardVerifyFail",
         I,
         "OnRewardVerifyFail"},
        {AdKind::RewardVideo, ShowStep::failure(T::RenderFail, 3, "bad", 0.1),
         "<Mirel Log>...code : 3--message = bad", I, "code : 3--message = bad", true},
        {AdKind::RewardVideo, ShowStep::failure(T::FillFail, 0, "rit 7", 0.1),
         "<Mirel Log>...fillFailMessageInfo:rit 7", I, nullptr},
        {AdKind::RewardVideo, ShowStep::failure(T::VideoError, 7, "decode", 0.1),
         " < Mirel Log > ...play error code:7,errMsg:decode", E,
         " < Mirel Log > ...play error code:7,errMsg:decode"},
        {AdKind::FullScreenVideo,
         {T::Skip, 0.1},
         " <Mirel Log> ...FullScreenVideoAd OnSkippedVideo for Android",
         I,
         "FullScreenVideoAd OnSkippedVideo for Android"},
        {AdKind::FullScreenVideo,
         {T::Click, 0.1},
         "<Mirel Log>...FullScreenVideoAd bar click",
         I,
         "FullScreenVideoAd bar click"},
        {AdKind::FullScreenVideo, ShowStep::failure(T::RenderFail, 8, "gl", 0.1),
         "<Mirel Log>...code : 8--message = gl", I, "code : 8--message = gl", true},
        {AdKind::FullScreenVideo, ShowStep::failure(T::VideoError, 9, "io", 0.1),
         " < Mirel Log > ...play error code:9,errMsg:io", E, " < Mirel Log > ...play error code:9,errMsg:io"},
        {AdKind::Splash, {T::Click, 0.1}, "<Mirel Log>...SplashAd click", I, "SplashAd click"},
        {AdKind::Splash,
         {T::TimeOver, 0.1},
         "<Mirel Log>...SplashAd OnAdTimeOver",
         I,
         "SplashAd OnAdTimeOver"},
        {AdKind::Splash, ShowStep::failure(T::FillFail, 0, "none", 0.1),
         "<Mirel Log>...fillFailMessageInfo:none", I, nullptr},
    };
    auto& s = service();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        log.clear();
        const size_t toastsBefore = toasts().size();
        // The script ends after the step, with no close, so the step's toast stays the last one.
        sdk().scriptShow(c.kind, ShowScript().then({T::Show}).then(c.step));
        if (c.kind == AdKind::RewardVideo) s.LoadExpressRewardAdV("r", 1);
        if (c.kind == AdKind::FullScreenVideo) s.LoadExpressFullscreenV("f", false);
        if (c.kind == AdKind::Splash) s.LoadNormalSplashAd("s");
        // The default load delay and the 0.1 second step must both fit into this second.
        pump(1);
        auto lines = log.lines();
        auto it = std::find_if(lines.begin(), lines.end(), [&](auto& l) { return l.text == c.line; });
        if (c.sdkDebugLog) {
            // Absence is checked too, so a line written to both logs would fail.
            EXPECT_EQ(it, lines.end()) << "written to the SDK's log, not the engine's";
            auto dbg = sdk().debugLines();
            ASSERT_FALSE(dbg.empty());
            EXPECT_EQ(dbg.back().text, c.line);
        } else {
            ASSERT_NE(it, lines.end()) << log.all();
            EXPECT_EQ(it->level, c.level);
        }
        // The load's, the ready ad's and the show's toasts come first; the step's (if any)
        // is the last. A splash is ready when loaded.
        auto t = toasts();
        // For a reward video the three are "OnRewardVideoAdLoad", "OnRewardVideoCached" and
        // "expressRewardAd show"; for a splash the two are "OnSplashAdLoad" and "SplashAd Show". A
        // new toast anywhere on these paths changes the numbers.
        const size_t before = toastsBefore + (c.kind == AdKind::Splash ? 2 : 3);
        // The exact count matters in both branches: it rules out a doubled toast here, and a toast
        // for a fill failure in the other.
        if (c.toast) {
            ASSERT_EQ(t.size(), before + 1);
            EXPECT_EQ(t.back(), c.toast);
        } else {
            EXPECT_EQ(t.size(), before);
        }
    }
    expectAllOnMainThread();
}
