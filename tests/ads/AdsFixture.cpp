/*
 * Puts the ad service, which is one instance for the whole process, into a known state before a
 * test and detaches it from the test's SDK afterwards. SetUp resets the service's fields and
 * static flags, sets the splash fallback and attaches the log that records threads; TearDown
 * undoes the settings and the sink. CloseWatcher registers itself for the reward close event and
 * takes its notes at the moment the event is raised.
 */
#include "AdsFixture.h"

#include "core/Settings.h"
#include "models/config/ConfigAdBottomModel.h"
#include "models/config/ConfigAdHalfNewNativeModel.h"
#include "models/config/ConfigModelConfigAdNormalVideoModel.h"
#include "models/config/ConfigModelConfigAdRewardVideoModel.h"
#include "models/config/ConfigModelConfigAdSplashModel.h"

// The listener holds a reference to `log` and the address of this object. The capture must
// therefore outlive the watcher, and the watcher must stay where it was built.
CloseWatcher::CloseWatcher(const engine::log::Capture& log)
    : listener_(engine::Owner::none(), [this, &log](const EventValue&) {
          seen.push_back({std::this_thread::get_id(), CSJFunctionScript::rewardVideoAdLoadSuccess,
                          log.count("<Mirel Log>...expressRewardAd show")});
      }) {
    GameEventManager::AddEventListener("close_reward_ad", listener_);
}

CloseWatcher::~CloseWatcher() {
    GameEventManager::RemoveEventListner("close_reward_ad", listener_);
}

void AdsFixture::SetUp() {
    AdFixture::SetUp();
    CSJFunctionScript::screenSize = {750, 1334};
    CSJFunctionScript::rewardVideoAdLoadSuccess = false;
    CSJFunctionScript::fullVideoAdLoadSuccess = false;
    CSJFunctionScript::splashAdLoadSuccess = false;
    CSJFunctionScript::interstitialAdLoadSuccess = false;
    auto& s = service();
    s.mAdManager = nullptr;
    s.aNativeAd = nullptr;
    s.mNativeAd.reset();
    s.nativeAdExpressed = false;
    s.nativeAd = nullptr;
    s.expressNativeAd = nullptr;
    // A full copy, so a test may change or erase settings freely and TearDown still brings them
    // back.
    savedSettings_ = Settings::current().raw;
    Settings::current().raw["ad_splash_fallback_app_id"] = "5100001";
    Settings::current().raw["ad_splash_fallback_placement_id"] = "887000001";
    engine::log::addSink(threadLog);
}

void AdsFixture::TearDown() {
    engine::log::removeSink(threadLog);
    Settings::current().raw = savedSettings_;
    // The service outlives the test: drop what it holds of this test's SDK.
    service().aNativeAd = nullptr;
    // Done before the base class takes down its part, while the SDK these pointers came from is
    // still there.
    service().mAdManager = nullptr;
    AdFixture::TearDown();
}

void AdsFixture::expectAllOnMainThread() {
    for (auto& l : threadLog->lines()) {
        // Searches without the angle brackets because some ad lines are written "< Mirel Log >",
        // with blanks inside them. Other log lines are passed over.
        if (l.text.find("Mirel Log") != std::string::npos) {
            EXPECT_EQ(l.thread, mainThread) << l.text;
        }
    }
    for (auto& t : sdk().toasts()) EXPECT_EQ(t.thread, mainThread) << t.text;
}

void AdsFixture::clearAdTables() {
    ConfigModelConfigAdSplashModel::getInstance().clearConfigs();
    ConfigAdHalfNewNativeModel::getInstance().clearConfigs();
    ConfigAdBottomModel::getInstance().clearConfigs();
    ConfigModelConfigAdNormalVideoModel::getInstance().clearConfigs();
    ConfigModelConfigAdRewardVideoModel::getInstance().clearConfigs();
}

void AdsFixture::fillAdTables() {
    // The tables get rows of one shape, and the Id tells which table a chosen placement came from.
    auto row = [](const char* id) { return engine::Json{{"Id", id}, {"weight", 5}}; };
    ConfigModelConfigAdSplashModel::getInstance().updateCommandData(row("splash-1"));
    ConfigAdHalfNewNativeModel::getInstance().updateCommandData(row("half-1"));
    ConfigAdBottomModel::getInstance().updateCommandData(row("bottom-1"));
    ConfigModelConfigAdNormalVideoModel::getInstance().updateCommandData(row("video-1"));
    ConfigModelConfigAdRewardVideoModel::getInstance().updateCommandData(row("reward-1"));
}
