/*
 * Drives the ad service against a scripted SDK and checks how callbacks made on the SDK's own
 * thread arrive in the game: on the main thread, in the SDK's order, with no loss or repeat. The
 * tests queue load and show scripts, make requests, and let pump() carry time and callbacks
 * forward. They then compare the SDK's record of its calls with the toasts, the log and the close
 * events noted by CloseWatcher. The load flags are static members shared with the service, so
 * their values carry over from one request to the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "AdsFixture.h"

using engine::ads::AdKind;
using engine::ads::LoadScript;
using engine::ads::ShowScript;
using Strings = std::vector<std::string>;

namespace {

class AdHandoffTest : public AdsFixture {};

// The toast that the body of each SDK call shows first; a toast must start with it.
const std::map<std::string, std::string> kToastOfCall = {
    {"reward.OnRewardVideoAdLoad", "OnRewardVideoAdLoad"},
    {"reward.OnRewardVideoAdCached", "OnRewardVideoCached"},
    {"reward.OnError", "OnRewardVideoAdLoadError-- code : "},
    {"reward.OnAdShow", "expressRewardAd show"},
    {"reward.OnRewardVerify", "verify:"},
    {"reward.OnVideoComplete", "expressRewardAd complete"},
    {"reward.OnSkippedVideo", "expressrewardAd OnSkippedVideo for Android"},
    {"reward.OnAdClose", "expressRewardAd close"},
    {"fullscreen.OnFullScreenVideoAdLoad", "OnFullScreenVideoAdLoad"},
    {"fullscreen.OnFullScreenVideoAdCached", "OnFullScreenVideoAdCached"},
    {"fullscreen.OnAdShow", "FullScreenVideoAd show"},
    {"fullscreen.OnVideoComplete", "FullScreenVideoAd complete"},
    {"fullscreen.OnSkippedVideo", "FullScreenVideoAd OnSkippedVideo for Android"},
    {"fullscreen.OnAdClose", "FullScreenVideoAd close"},
    {"splash.OnSplashAdLoad", "OnSplashAdLoad"},
    {"splash.OnAdShow", "SplashAd Show"},
    {"splash.OnAdClose", "SplashAd CLOSE"},
    {"feed.OnFeedAdLoad", "NativeAd onSuccess : "},
    {"feed.OnRenderSuccess", "OnRenderSuccess"},
    {"feed.OnAdShow", "OnAdShow"},
};

}  // namespace

// Runs three endings of a reward video through one service, with the case's length split over two
// pumps so that the state can be examined while the ad is still playing. The close must clear the
// load flag first and raise the event afterwards, because a listener may look at the flag.
TEST_F(AdHandoffTest, RewardVideoClosesRaiseTheEventOnceOnTheMainThreadAfterTheFlagIsCleared) {
    struct Case {
        const char* name;
        ShowScript script;
        double seconds;
        Strings showToasts;
    };
    const std::vector<Case> cases = {
        {"watched",
         ShowScript::watched(3),
         3,
         {"expressRewardAd show", "verify:True", "expressRewardAd complete", "expressRewardAd close"}},
        {"skipped",
         ShowScript::skipped(2),
         2,
         {"expressRewardAd show", "expressrewardAd OnSkippedVideo for Android", "expressRewardAd close"}},
        {"verify false",
         ShowScript::verifyFalse(3),
         3,
         {"expressRewardAd show", "verify:False", "expressRewardAd complete", "expressRewardAd close"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The watcher counts show lines in this log. Without the clear, the second case would find
        // 2 of them at its close and fail the check for 1.
        log.clear();
        CloseWatcher watcher(log);
        // The SDK keeps its toasts and shows across the cases, so the checks below work from these
        // starting sizes.
        const size_t toastsBefore = toasts().size();
        const size_t showsBefore = sdk().shows().size();
        sdk().scriptShow(AdKind::RewardVideo, c.script);
        service().LoadExpressRewardAdV("r", 1);
        pump(engine::ads::kDefaultLoadDelay);
        ASSERT_EQ(sdk().shows().size(), showsBefore + 1) << "shown as soon as cached";
        // Loading set the flag and the immediate show used it up, so it is down again while the
        // video plays.
        EXPECT_FALSE(CSJFunctionScript::rewardVideoAdLoadSuccess);
        pump(c.seconds / 2);
        EXPECT_TRUE(watcher.seen.empty());
        // Another video getting ready meanwhile: the close clears the flag before it raises.
        CSJFunctionScript::rewardVideoAdLoadSuccess = true;
        // For a 3 second video the pumps add up to 1.5 + 1.6 = 3.1 seconds. The extra 0.1 puts the
        // close inside this pump and not on its edge.
        pump(c.seconds / 2 + 0.1);

        // An assertion that stops the test, since the lines below index seen[0].
        ASSERT_EQ(watcher.seen.size(), 1u);
        EXPECT_EQ(watcher.seen[0].thread, mainThread);
        EXPECT_FALSE(watcher.seen[0].flagWhenRaised);
        EXPECT_EQ(watcher.seen[0].showsLoggedBefore, 1u) << "the show is handled before the close";
        EXPECT_FALSE(CSJFunctionScript::rewardVideoAdLoadSuccess);

        Strings expected = {"OnRewardVideoAdLoad", "OnRewardVideoCached"};
        expected.insert(expected.end(), c.showToasts.begin(), c.showToasts.end());
        auto t = toasts();
        EXPECT_EQ(Strings(t.begin() + long(toastsBefore), t.end()), expected);
        // Extra time in which a second event for the same close would show up.
        pump(5);
        EXPECT_EQ(watcher.seen.size(), 1u) << "once per close";
    }
    // The SDK really called the show listener on its own thread.
    size_t closes = 0;
    // The toasts and log lines prove where the handling ran. This loop proves that a thread change
    // took place at all, without which the main thread checks would mean little. The record covers
    // all three cases, one close in each.
    for (auto& call : sdk().calls()) {
        if (call.operation == "OnAdClose") {
            EXPECT_NE(call.thread, mainThread);
            ++closes;
        }
    }
    EXPECT_EQ(closes, 3u);
    expectAllOnMainThread();
}

// Both requests are made before any time passes, so the second load starts while the first is
// still pending. Neither may take the other's ad or swallow its close event.
TEST_F(AdHandoffTest, TwoRewardRequestsInARowGiveTwoShowsAndTwoEvents) {
    CloseWatcher watcher(log);
    service().LoadExpressRewardAdV("a", 1);
    service().LoadExpressRewardAdV("b", 1);
    // One load delay, one show length and half a second to spare are enough for both ads, as they
    // run side by side and not one after the other.
    pump(engine::ads::kDefaultLoadDelay + engine::ads::kDefaultShowSeconds + 0.5);
    EXPECT_EQ(sdk().loads().size(), 2u);
    auto shows = sdk().shows();
    ASSERT_EQ(shows.size(), 2u);
    EXPECT_TRUE(shows[0].hadAd);
    EXPECT_TRUE(shows[1].hadAd);
    ASSERT_EQ(watcher.seen.size(), 2u);
    // The shows overlap, so one or both may be logged by the first close. By the second close both
    // must be there.
    EXPECT_GE(watcher.seen[0].showsLoggedBefore, 1u);
    EXPECT_EQ(watcher.seen[1].showsLoggedBefore, 2u);
    // The text is the common beginning of the refusals for reward and full-screen ads, so it
    // catches either one.
    EXPECT_FALSE(log.contains("请先加载广告")) << "neither show was refused";
    expectAllOnMainThread();
}

// Mixes all four ad kinds for eight rounds and holds the toasts against the SDK's own call record.
// The n-th toast must belong to the n-th call, whatever the kind, so a callback that overtakes
// another fails the test even when none is missing.
TEST_F(AdHandoffTest, InterleavedLoadsAndShowsOfEveryKindKeepTheSdksOrder) {
    CloseWatcher watcher(log);
    auto& s = service();
    auto& sd = sdk();
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Calls, toasts and closes pile up over the rounds; these marks cut out the part that
        // belongs to this one.
        const size_t callsBefore = sd.calls().size();
        const size_t toastsBefore = toasts().size();
        const size_t closesBefore = watcher.seen.size();
        // Loads and shows that fall due in the same frames on both threads.
        sd.scriptLoad(AdKind::RewardVideo, LoadScript::ready(0.1));
        sd.scriptLoad(AdKind::RewardVideo, LoadScript::ready(0.1));
        sd.scriptLoad(AdKind::RewardVideo, LoadScript::ready(0.2));
        // One of the four reward loads fails, which is why three show scripts serve four requests.
        sd.scriptLoad(AdKind::RewardVideo, LoadScript::error(40020, "no fill", 0.2));
        sd.scriptShow(AdKind::RewardVideo, ShowScript::watched(0.4));
        sd.scriptShow(AdKind::RewardVideo, ShowScript::skipped(0.3));
        sd.scriptShow(AdKind::RewardVideo, ShowScript::verifyFalse(0.2));
        sd.scriptLoad(AdKind::FullScreenVideo, LoadScript::ready(0.1));
        sd.scriptLoad(AdKind::FullScreenVideo, LoadScript::ready(0.3));
        sd.scriptShow(AdKind::FullScreenVideo, ShowScript::watched(0.2));
        sd.scriptShow(AdKind::FullScreenVideo, ShowScript::skipped(0.2));
        sd.scriptLoad(AdKind::Splash, LoadScript::ready(0.3));
        sd.scriptShow(AdKind::Splash, ShowScript::watched(0.4));
        sd.scriptLoad(AdKind::Feed, LoadScript::feed(1, -1, 0.5));
        sd.scriptLoad(AdKind::Feed, LoadScript::feed(2, -1, 0.7));
        for (int i = 0; i < 4; ++i) s.LoadExpressRewardAdV("r" + std::to_string(i), 1);
        s.LoadExpressFullscreenV("f1", false);
        s.LoadExpressFullscreenV("f2", true);
        s.LoadNormalSplashAd("s");
        s.LoadExpressNativeAdBottom("n1");
        s.LoadExpressNativeAdBottom("n2");
        // The longest scripted chains take 0.7 seconds, such as the splash with 0.3 to load and
        // 0.4 to show. Two seconds leave nothing of this round to spill into the next one's marks.
        pump(2);

        auto calls = sd.calls();
        auto t = toasts();
        Strings made, shown;
        for (size_t i = callsBefore; i < calls.size(); ++i) {
            // A callback without an entry in the table stops the test here, before its missing
            // toast text would be read through the end iterator.
            auto it = kToastOfCall.find(calls[i].text());
            ASSERT_NE(it, kToastOfCall.end()) << calls[i].text();
            made.push_back(calls[i].text());
            shown.push_back(it->second);
        }
        ASSERT_EQ(t.size() - toastsBefore, shown.size()) << "one toast per call, nothing lost";
        // rfind with position 0 tests for a prefix. "verify:True" passes for "verify:", as the
        // table leaves out the part that varies.
        for (size_t i = 0; i < shown.size(); ++i)
            EXPECT_EQ(t[toastsBefore + i].rfind(shown[i], 0), 0u)
                << "call " << i << " " << made[i] << " toasted " << t[toastsBefore + i];
        // Three reward videos close per round. The two full-screen closes and the splash close do
        // not raise this event.
        EXPECT_EQ(watcher.seen.size() - closesBefore, 3u);
        EXPECT_EQ(std::count(made.begin(), made.end(), "fullscreen.OnAdClose"), 2);
        EXPECT_EQ(std::count(made.begin(), made.end(), "splash.OnAdClose"), 1);
        EXPECT_EQ(std::count(made.begin(), made.end(), "feed.OnAdShow"), 2);
    }
    for (auto& seen : watcher.seen) {
        EXPECT_EQ(seen.thread, mainThread);
        EXPECT_FALSE(seen.flagWhenRaised);
    }
    expectAllOnMainThread();
}

// A listener that throws in the middle of a close must cost neither the callbacks waiting behind
// it nor the other listener its event. Two reward videos surround a full-screen one, so that there
// is work of both kinds after the first throw.
TEST_F(AdHandoffTest, AThrowingCloseListenerLosesNoAdEventQueuedBehindIt) {
    CloseWatcher watcher(log);
    GameEventManager::Callback thrower(engine::Owner::none(),
                                       [](const EventValue&) { throw std::runtime_error("wheel broke"); });
    GameEventManager::AddEventListener("close_reward_ad", thrower);

    sdk().scriptShow(AdKind::RewardVideo, ShowScript::watched(1));
    sdk().scriptShow(AdKind::FullScreenVideo, ShowScript::watched(1));
    sdk().scriptShow(AdKind::RewardVideo, ShowScript::skipped(1));
    service().LoadExpressRewardAdV("r1", 1);
    service().LoadExpressFullscreenV("f", false);
    service().LoadExpressRewardAdV("r2", 1);
    pump(3);
    // Taken out before the checks, so that no later close event reaches this callback.
    GameEventManager::RemoveEventListner("close_reward_ad", thrower);

    // Two and not three: the full-screen video closes as well, but raises no reward event.
    EXPECT_EQ(watcher.seen.size(), 2u) << "both closes raised the event";
    // The whole line: the loop caught it, so it is no "uncaught" exception.
    const auto lines = log.lines();
    EXPECT_EQ(std::count_if(
                  lines.begin(), lines.end(),
                  [](const auto& line) {
                      return line.text ==
                             "exception in ad callback RewardAdInteractionListener.OnAdClose: wheel broke";
                  }),
              2)
        << log.all();
    // These counts cover what ran around the throws: the full-screen close, both reward closes,
    // and the skip that belongs to the second reward video.
    auto t = toasts();
    EXPECT_EQ(std::count(t.begin(), t.end(), "FullScreenVideoAd close"), 1);
    EXPECT_EQ(std::count(t.begin(), t.end(), "expressRewardAd close"), 2);
    EXPECT_EQ(std::count(t.begin(), t.end(), "expressrewardAd OnSkippedVideo for Android"), 1);
    // The reward flag is down although its close listener threw, since it is cleared before the
    // event is raised.
    EXPECT_FALSE(CSJFunctionScript::fullVideoAdLoadSuccess);
    EXPECT_FALSE(CSJFunctionScript::rewardVideoAdLoadSuccess);
}
