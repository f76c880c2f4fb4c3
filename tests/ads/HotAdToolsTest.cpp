/*
 * Drives the ad calls of HotAdTools one by one and checks what reaches the SDK double: the kind of
 * each request, its leading parameters and how many requests there are. The fixture starts each
 * test with empty ad tables, a live GameEnv that reports Android, and a cleared log. Tests then
 * fill the tables or drop the GameEnv instance to choose the path taken. Ads that need time to
 * load or close are moved along with pump, and a CloseWatcher records the close events raised
 * meanwhile.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AdsFixture.h"
#include "ads/HotAdTools.h"
#include "core/GameEnv.h"
#include "screens/GameRoot.h"

using engine::ads::AdKind;

namespace {

struct Operation {
    const char* name;
    std::function<void()> call;
    // True when the call takes a number from the engine's random generator even off Android, which
    // shifts the sequence later code sees.
    bool drawsBeforePlatformTest;
};

const std::vector<Operation>& operations() {
    static const std::vector<Operation> ops = {
        {"showSplashAd", [] { HotAdTools::showSplashAd(); }, false},
        {"showBottomAd", [] { HotAdTools::showBottomAd(); }, true},
        {"showRewardAd", [] { HotAdTools::showRewardAd(1); }, true},
        {"showFullScreenAd", [] { HotAdTools::showFullScreenAd(); }, true},
        {"showHalfScreenAd", [] { HotAdTools::showHalfScreenAd(); }, true},
        {"closeAllAd", [] { HotAdTools::closeAllAd(); }, false},
    };
    return ops;
}

class HotAdToolsTest : public AdsFixture {
  protected:
    void SetUp() override {
        AdsFixture::SetUp();
        clearAdTables();
        // The root's hook gives the ad service the engine's screen when the environment wakes.
        GameRoot::install();
        env = engine::GameObject::create("GameEnv");
        env->addComponent<GameEnv>();
        ASSERT_TRUE(GameEnv::isAndroid());
        // Cleared last, so that lines written while the environment wakes do not break the tests
        // that compare the log exactly.
        log.clear();
    }
    void TearDown() override {
        clearAdTables();
        // The instance is static and would otherwise still be set when the next test begins.
        GameEnv::instance = nullptr;
        AdsFixture::TearDown();
    }
    engine::GameObject::Ptr env;
};

}  // namespace

TEST_F(HotAdToolsTest, EachOperationRequestsItsKindWithThePickedPlacement) {
    struct Case {
        std::function<void()> call;
        AdKind kind;
        std::vector<std::string> firstParams;
    };
    const std::vector<Case> cases = {
        {[] { HotAdTools::showSplashAd(); }, AdKind::Splash, {"codeId=splash-1"}},
        {[] { HotAdTools::showBottomAd(); }, AdKind::Feed, {"codeId=bottom-1"}},
        {[] { HotAdTools::showRewardAd(1); },
         AdKind::RewardVideo,
         {"codeId=reward-1", "imageAcceptedSize=1080x1920"}},
        {[] { HotAdTools::showFullScreenAd(); },
         AdKind::FullScreenVideo,
         {"codeId=video-1", "express2=true", "imageAcceptedSize=1080x1920"}},
        // The half-screen table asks for a full-size unit.
        {[] { HotAdTools::showHalfScreenAd(); },
         AdKind::FullScreenVideo,
         {"codeId=half-1", "express2=true", "imageAcceptedSize=1080x1920"}},
    };
    fillAdTables();
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        cases[i].call();
        // The load list grows over the whole loop, so case i must bring it to exactly i + 1
        // entries and its own request is the last one.
        auto loads = sdk().loads();
        ASSERT_EQ(loads.size(), i + 1);
        EXPECT_EQ(loads.back().kind, cases[i].kind);
        auto params = loads.back().unit.describe();
        // Cuts the description to the length of the expected prefix. A description that is too
        // short is padded with empty strings, so it still fails the comparison.
        params.resize(cases[i].firstParams.size());
        EXPECT_EQ(params, cases[i].firstParams);
    }
    // Index 2 is the reward case, called with 1. Its user id lies beyond the compared prefix, so
    // it is looked for anywhere in the list.
    auto reward = sdk().loads()[2].unit.describe();
    EXPECT_NE(std::find(reward.begin(), reward.end(), "userID=1"), reward.end());
}

TEST_F(HotAdToolsTest, AnEmptyTableRequestsNothingAndTheCallerGoesOn) {
    CloseWatcher watcher(log);
    for (const Operation& op : operations()) {
        SCOPED_TRACE(op.name);
        if (std::string(op.name) == "closeAllAd") continue;  // reads no table
        log.clear();
        op.call();
        EXPECT_TRUE(sdk().loads().empty());
        EXPECT_TRUE(log.lines().empty()) << "without a message: " << log.all();
    }
    pump(8);
    EXPECT_TRUE(watcher.seen.empty()) << "the wheel does not turn";
    EXPECT_TRUE(toasts().empty());
}

TEST_F(HotAdToolsTest, OffAndroidNothingIsRequestedAndOnlyTheSplashAndCloseSkipTheDraw) {
    // The tables are filled so that a missing request can only come from the platform test, not
    // from an empty table.
    fillAdTables();
    GameEnv::instance = nullptr;
    ASSERT_FALSE(GameEnv::isAndroid());
    eng().random().seed(11);
    // The first number after seed 11. Each call below is made right after the same seeding, so
    // getting this number again means the call drew nothing; the wide range makes a chance match
    // unlikely.
    const int undisturbed = eng().random().range(0, 1 << 30);
    for (const Operation& op : operations()) {
        SCOPED_TRACE(op.name);
        log.clear();
        eng().random().seed(11);
        op.call();
        const int next = eng().random().range(0, 1 << 30);
        EXPECT_EQ(next != undisturbed, op.drawsBeforePlatformTest);
        EXPECT_TRUE(log.lines().empty()) << log.all();
    }
    EXPECT_TRUE(sdk().loads().empty());
}

TEST_F(HotAdToolsTest, CloseAllAdDisposesTheBottomAdAndTheRewardAdRaisesTheEventOnce) {
    // With no ad open, closing still writes both its lines.
    HotAdTools::closeAllAd();
    EXPECT_EQ(log.all(), "disposeNativeAd@@@@@@@start\ndisposeNativeAd@@@@@@@@@@@finish\n");

    fillAdTables();
    HotAdTools::showBottomAd();
    pump(1);
    auto ads = sdk().feedAds();
    ASSERT_EQ(ads.size(), 1u);
    EXPECT_TRUE(ads[0]->onScreen());
    HotAdTools::closeAllAd();
    EXPECT_FALSE(ads[0]->onScreen());

    // Created after the bottom ad is closed, so it counts only events from the reward ad.
    CloseWatcher watcher(log);
    HotAdTools::showRewardAd(1);
    // Load delay plus show time, with half a second to spare for the close event to arrive.
    pump(engine::ads::kDefaultLoadDelay + engine::ads::kDefaultShowSeconds + 0.5);
    ASSERT_EQ(watcher.seen.size(), 1u);
    EXPECT_EQ(watcher.seen[0].thread, mainThread);
    expectAllOnMainThread();
}
