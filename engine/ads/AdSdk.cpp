/*
 * Simulates an ad SDK on game time. Each load or show takes a script, turns it into timed events
 * in pending_, and returns; tick() later hands the due events to deliver(), on the main thread or
 * through worker_. Loaded ads wait in ready_ by kind until a show takes the oldest, while feed ads
 * are handed straight to their listener. mutex_ guards the state and is released before a listener
 * runs, so listeners may call back into the SDK; deliveryMutex_ keeps two deliveries from
 * overlapping. reset() starts a new generation, which makes older events void.
 */
#include "engine/ads/AdSdk.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <type_traits>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine::ads {

namespace {

using Step = ShowStep::Type;

// A listener call made from a show step: the operation's name and the call itself.
struct StepCall {
    std::string operation;
    // Holds a shared pointer to the listener, which keeps it alive until the event has been
    // delivered or dropped.
    std::function<void()> call;
};

// The steps of a reward or full-screen video show (the splash has its own, below); only a
// reward video verifies.
template <class L>
std::optional<StepCall> stepCall(const ShowStep& s, const std::shared_ptr<L>& l) {
    // Decided at compile time, because the full-screen listener has no verify operations and a
    // plain `if` around those calls would not compile.
    constexpr bool verifies = std::is_same_v<L, RewardVideoInteractionListener>;
    switch (s.type) {
        case Step::Show:
            return StepCall{"OnAdShow", [l] { l->OnAdShow(); }};
        case Step::Click:
            return StepCall{"OnAdVideoBarClick", [l] { l->OnAdVideoBarClick(); }};
        case Step::Verify:
            if constexpr (verifies)
                return StepCall{"OnRewardVerify", [l, v = s.verified] { l->OnRewardVerify(v); }};
            break;
        case Step::VerifyFail:
            if constexpr (verifies) return StepCall{"OnRewardVerifyFail", [l] { l->OnRewardVerifyFail(); }};
            break;
        case Step::Complete:
            return StepCall{"OnVideoComplete", [l] { l->OnVideoComplete(); }};
        case Step::Skip:
            return StepCall{"OnSkippedVideo", [l] { l->OnSkippedVideo(); }};
        case Step::VideoError:
            // Code and message are copied into the closure, since the step itself is gone by the
            // time the call runs.
            return StepCall{"OnVideoError", [l, c = s.code, m = s.message] { l->OnVideoError(c, m); }};
        case Step::ShowFailed:
            return StepCall{"OnAdShowFailed", [l, c = s.code, m = s.message] { l->OnAdShowFailed(c, m); }};
        case Step::RenderFail:
            return StepCall{"OnViewRenderFail",
                            [l, c = s.code, m = s.message] { l->OnViewRenderFail(c, m); }};
        case Step::FillFail:
            return StepCall{"OnWaterfallRitFillFail", [l, m = s.message] { l->OnWaterfallRitFillFail(m); }};
        case Step::Close:
            return StepCall{"OnAdClose", [l] { l->OnAdClose(); }};
        // A video has no such operation, so the step yields no call and the scheduler skips it.
        case Step::TimeOver:
            break;
    }
    return std::nullopt;
}

// This overload is preferred to the template above for splash listeners, whose click operation has
// another name and which have no video operations.
std::optional<StepCall> stepCall(const ShowStep& s, const std::shared_ptr<SplashInteractionListener>& l) {
    switch (s.type) {
        case Step::Show:
            return StepCall{"OnAdShow", [l] { l->OnAdShow(); }};
        case Step::Click:
            return StepCall{"OnAdClicked", [l] { l->OnAdClicked(); }};
        case Step::Skip:
            return StepCall{"OnAdSkip", [l] { l->OnAdSkip(); }};
        case Step::TimeOver:
            return StepCall{"OnAdTimeOver", [l] { l->OnAdTimeOver(); }};
        case Step::ShowFailed:
            return StepCall{"OnAdShowFailed", [l, c = s.code, m = s.message] { l->OnAdShowFailed(c, m); }};
        case Step::FillFail:
            return StepCall{"OnWaterfallRitFillFail", [l, m = s.message] { l->OnWaterfallRitFillFail(m); }};
        case Step::Close:
            return StepCall{"OnAdClose", [l] { l->OnAdClose(); }};
        // These steps mean nothing to a splash. The default watched() script therefore shrinks to
        // OnAdShow and OnAdClose.
        case Step::Verify:
        case Step::VerifyFail:
        case Step::Complete:
        case Step::VideoError:
        case Step::RenderFail:
            break;
    }
    return std::nullopt;
}

// The steps of the ads that are dismissed rather than closed: interstitials and banners (a
// banner reports no show or fill failure).
template <class L>
std::optional<StepCall> dismissedStepCall(const ShowStep& s, const std::shared_ptr<L>& l) {
    // The banner listener lacks both failure operations, so their branches must be discarded at
    // compile time.
    constexpr bool reportsFailures = std::is_same_v<L, InterstitialInteractionListener>;
    switch (s.type) {
        case Step::Show:
            return StepCall{"OnAdShow", [l] { l->OnAdShow(); }};
        case Step::Click:
            return StepCall{"OnAdClicked", [l] { l->OnAdClicked(); }};
        case Step::Close:
            return StepCall{"OnAdDismiss", [l] { l->OnAdDismiss(); }};
        case Step::ShowFailed:
            if constexpr (reportsFailures)
                return StepCall{"OnAdShowFailed",
                                [l, c = s.code, m = s.message] { l->OnAdShowFailed(c, m); }};
            break;
        case Step::FillFail:
            if constexpr (reportsFailures)
                return StepCall{"OnWaterfallRitFillFail",
                                [l, m = s.message] { l->OnWaterfallRitFillFail(m); }};
            break;
        case Step::Verify:
        case Step::VerifyFail:
        case Step::Complete:
        case Step::Skip:
        case Step::VideoError:
        case Step::RenderFail:
        case Step::TimeOver:
            break;
    }
    return std::nullopt;
}

// Needed so that overload resolution does not pick the video template, which calls operations that
// this listener does not have.
std::optional<StepCall> stepCall(const ShowStep& s,
                                 const std::shared_ptr<InterstitialInteractionListener>& l) {
    return dismissedStepCall(s, l);
}

std::optional<StepCall> stepCall(const ShowStep& s, const std::shared_ptr<BannerInteractionListener>& l) {
    return dismissedStepCall(s, l);
}

// Takes a snapshot of a record queue. Callers hold mutex_ while it copies, so the result can be
// read without the lock.
template <class D>
std::vector<typename D::value_type> copyOf(const D& d) {
    return {d.begin(), d.end()};
}

}  // namespace

std::string AdSdk::CallRecord::text() const {
    return std::string(kindName(kind)) + "." + operation;
}

AdSdk& AdSdk::instance() {
    static AdSdk sdk;
    return sdk;
}

AdSdk::AdSdk() {
    auto& eng = Engine::instance();
    // The step length is ignored: tick() compares absolute game time, so a long frame only makes
    // more events due at once.
    eng.addService(Phase::Timers, [this](double) { tick(); });
    eng.onReset([this] { reset(); });
}

AdSdk::~AdSdk() {
    // Queued jobs use this object's mutexes and records, so the worker has to stop before the
    // members are destroyed.
    worker_.stop();
}

// Drops the oldest entries beyond kRecordLimit. The record lists are therefore windows on the
// latest calls, and their sizes are not totals. The caller holds mutex_.
template <class T>
void AdSdk::pushBounded(std::deque<T>& d, T value) {
    d.push_back(std::move(value));
    while (d.size() > kRecordLimit) d.pop_front();
}

void AdSdk::init(const std::string& appId) {
    std::lock_guard lock(mutex_);
    initialised_ = true;
    appId_ = appId;
}

bool AdSdk::initialised() const {
    std::lock_guard lock(mutex_);
    return initialised_;
}

std::string AdSdk::appId() const {
    std::lock_guard lock(mutex_);
    return appId_;
}

// Every fetch is counted, but the manager is made once and shared until reset() drops it. A holder
// from before a reset keeps its old object.
std::shared_ptr<AdManager> AdSdk::getAdManager() {
    std::lock_guard lock(mutex_);
    ++managerFetches_;
    if (!manager_) manager_ = std::make_shared<AdManager>();
    return manager_;
}

// Like the other methods ending in Locked, expects the caller to hold mutex_. At game time 12 a
// delay of 0.5 gives an event due at 12.5; a negative delay counts as 0. The sequence number
// orders events due at the same time, and the generation ties the event to the current run.
void AdSdk::scheduleLocked(double delay, AdKind kind, std::string operation, bool onWorker,
                           std::function<void()> call) {
    pending_.push_back(Event{Engine::instance().time() + std::max(0.0, delay), nextSeq_++, generation_,
                             onWorker, kind, std::move(operation), std::move(call)});
}

LoadScript AdSdk::takeLoadScriptLocked(AdKind kind) {
    auto& q = loadScripts_[kind];
    // With nothing queued, the default script applies: ready after kDefaultLoadDelay.
    if (q.empty()) return LoadScript{};
    LoadScript s = std::move(q.front());
    q.pop_front();
    return s;
}

ShowScript AdSdk::takeShowScriptLocked(AdKind kind) {
    auto& q = showScripts_[kind];
    if (q.empty()) return ShowScript::watched();
    ShowScript s = std::move(q.front());
    q.pop_front();
    return s;
}

// Records the load and decides how it will end. The record is made even if the SDK is not
// initialised, so loads() shows such attempts too.
LoadScript AdSdk::beginLoadLocked(AdKind kind, const AdUnit& unit, int timeout) {
    pushBounded(loads_, LoadRecord{kind, unit, timeout});
    // Returns before a script is taken, so a queued script stays for the first load after init().
    if (!initialised_) return LoadScript::error(kErrorNotInitialised, "ad sdk not initialised", 0);
    return takeLoadScriptLocked(kind);
}

// Takes the oldest ready ad of the kind, if there is one, and records the attempt either way. An
// ad is used up by its show, so two shows need two loads.
bool AdSdk::beginShowLocked(AdKind kind, const SceneInfo& scene) {
    auto& q = ready_[kind];
    const bool hadAd = !q.empty();
    pushBounded(shows_, ShowRecord{kind, scene, hadAd});
    if (hadAd) {
        // Must come before the pop, which destroys the entry. getShowInfo() reads this value
        // later.
        lastShown_[kind] = q.front().codeId;
        q.pop_front();
    }
    return hadAd;
}

template <class L>
void AdSdk::scheduleShowLocked(AdKind kind, bool onWorker, const std::shared_ptr<L>& listener,
                               const ShowScript& script) {
    std::vector<ShowStep> steps = script.steps;
    // The sort must be stable: in watched(5) the verify, complete and close steps are all at 5 and
    // have to keep their written order. Sequence numbers given out in the loop below then preserve
    // it until delivery.
    std::stable_sort(steps.begin(), steps.end(),
                     [](const ShowStep& a, const ShowStep& b) { return a.at < b.at; });
    for (const ShowStep& s : steps) {
        auto call = stepCall(s, listener);
        // A step that this kind of listener cannot report is left out without shifting the times
        // of the others.
        if (!call) continue;
        scheduleLocked(s.at, kind, call->operation, onWorker, std::move(call->call));
        // A splash is gone once skipped or closed.
        if (kind == AdKind::Splash && (s.type == Step::Skip || s.type == Step::Close)) break;
    }
}

// Shared path of the two video kinds, which differ only in the listener operations passed in. The
// names are used for records and logs, so each must match the member pointer beside it.
template <class L>
void AdSdk::loadVideoLocked(AdKind kind, const AdUnit& unit, const std::shared_ptr<L>& l,
                            const char* loadedName, void (L::*loaded)(std::shared_ptr<const LoadedAd>),
                            const char* cachedName, void (L::*cached)()) {
    LoadScript s = beginLoadLocked(kind, unit, 0);
    if (s.outcome != LoadScript::Outcome::Ready) {
        scheduleLoadErrorLocked(kind, s, l);
        return;
    }
    auto ad = std::make_shared<const LoadedAd>(LoadedAd{kind, nextAdId_++, unit.codeId()});
    // Both events have the same due time, and the lower sequence number makes the loaded call come
    // first.
    scheduleLocked(s.delay, kind, loadedName, false, [l, ad, loaded] { std::invoke(loaded, *l, ad); });
    // The ad becomes ready when this event runs, not when the load is requested. The lock covers
    // only the push, so the listener can show the ad from inside the cached call.
    scheduleLocked(s.delay, kind, cachedName, false, [this, l, ad, cached] {
        {
            std::lock_guard lock(mutex_);
            ready_[ad->kind].push_back(*ad);
        }
        std::invoke(cached, *l);
    });
}

template <class L>
void AdSdk::scheduleLoadErrorLocked(AdKind kind, LoadScript s, const std::shared_ptr<L>& l) {
    // Replaces the whole script, so the error arrives after the default load delay. Splash loads
    // handle a timeout themselves and do not get here with one.
    if (s.outcome == LoadScript::Outcome::Timeout) s = LoadScript::error(kErrorLoadTimeout, "load timed out");
    scheduleLocked(s.delay, kind, "OnError", false,
                   [l, c = s.errorCode, m = s.errorMessage] { l->OnError(c, m); });
}

bool AdSdk::readyLocked(AdKind kind) const {
    // Uses find() because operator[] would insert an empty queue, which a const method cannot do.
    auto it = ready_.find(kind);
    return it != ready_.end() && !it->second.empty();
}

template <class L>
void AdSdk::showLocked(AdKind kind, bool onWorker, const std::shared_ptr<L>& l, const SceneInfo& scene) {
    // Without a ready ad the listener gets just OnAdShowFailed, and the queued show script is left
    // for the next show that has an ad.
    if (!beginShowLocked(kind, scene)) {
        scheduleShowLocked(kind, onWorker, l, ShowScript::showFailed(kErrorNoAdReady, "no ad ready to show"));
        return;
    }
    scheduleShowLocked(kind, onWorker, l, takeShowScriptLocked(kind));
}

void AdSdk::loadRewardVideoAd(const AdUnit& unit, std::shared_ptr<RewardVideoLoadListener> l) {
    std::lock_guard lock(mutex_);
    loadVideoLocked(AdKind::RewardVideo, unit, l, "OnRewardVideoAdLoad",
                    &RewardVideoLoadListener::OnRewardVideoAdLoad, "OnRewardVideoAdCached",
                    &RewardVideoLoadListener::OnRewardVideoAdCached);
}

bool AdSdk::rewardVideoAdReady() const {
    std::lock_guard lock(mutex_);
    return readyLocked(AdKind::RewardVideo);
}

void AdSdk::showRewardVideoAd(std::shared_ptr<RewardVideoInteractionListener> l) {
    std::lock_guard lock(mutex_);
    // The `true` sends the listener calls to the worker thread; the show itself only schedules
    // them.
    showLocked(AdKind::RewardVideo, true, l, {});
}

void AdSdk::loadFullScreenVideoAd(const AdUnit& unit, std::shared_ptr<FullScreenVideoLoadListener> l) {
    std::lock_guard lock(mutex_);
    loadVideoLocked(AdKind::FullScreenVideo, unit, l, "OnFullScreenVideoAdLoad",
                    &FullScreenVideoLoadListener::OnFullScreenVideoAdLoad, "OnFullScreenVideoAdCached",
                    &FullScreenVideoLoadListener::OnFullScreenVideoAdCached);
}

bool AdSdk::fullScreenVideoAdReady() const {
    std::lock_guard lock(mutex_);
    return readyLocked(AdKind::FullScreenVideo);
}

void AdSdk::showFullScreenVideoAd(std::shared_ptr<FullScreenVideoInteractionListener> l,
                                  const SceneInfo& scene) {
    std::lock_guard lock(mutex_);
    showLocked(AdKind::FullScreenVideo, true, l, scene);
}

// Only recorded for fallbacks(): loads do not consult it.
void AdSdk::setSplashFallback(int networkCode, const std::string& appId, const std::string& placementId) {
    std::lock_guard lock(mutex_);
    pushBounded(fallbacks_, FallbackRecord{networkCode, appId, placementId});
}

void AdSdk::loadSplashAd(const AdUnit& unit, std::shared_ptr<SplashLoadListener> l, int timeout) {
    std::lock_guard lock(mutex_);
    const AdKind kind = AdKind::Splash;
    LoadScript s = beginLoadLocked(kind, unit, timeout);
    switch (s.outcome) {
        // The ad is queued before OnSplashAdLoad runs, so the listener can show it at once.
        case LoadScript::Outcome::Ready: {
            auto ad = std::make_shared<const LoadedAd>(LoadedAd{kind, nextAdId_++, unit.codeId()});
            scheduleLocked(s.delay, kind, "OnSplashAdLoad", false, [this, l, ad] {
                {
                    std::lock_guard lock(mutex_);
                    ready_[ad->kind].push_back(*ad);
                }
                l->OnSplashAdLoad(ad);
            });
            break;
        }
        case LoadScript::Outcome::Timeout:
            // The timeout is used as game seconds: a load with timeout 3 reports three seconds
            // after the call, whatever delay the script holds.
            scheduleLocked(timeout, kind, "OnAdLoadTimeout", false, [l] { l->OnAdLoadTimeout(); });
            break;
        case LoadScript::Outcome::Error:
            scheduleLoadErrorLocked(kind, s, l);
            break;
    }
}

void AdSdk::showSplashAd(std::shared_ptr<SplashInteractionListener> l) {
    std::lock_guard lock(mutex_);
    showLocked(AdKind::Splash, false, l, {});
}

// Feed ads bypass ready_: the listener receives the objects themselves, and feedShown() reports
// their display.
void AdSdk::loadFeedAd(const AdUnit& unit, std::shared_ptr<FeedLoadListener> l) {
    std::lock_guard lock(mutex_);
    const AdKind kind = AdKind::Feed;
    LoadScript s = beginLoadLocked(kind, unit, 0);
    if (s.outcome != LoadScript::Outcome::Ready) {
        scheduleLoadErrorLocked(kind, s, l);
        return;
    }
    // A negative count falls back: with -1 and a unit asking for 3 ads, 3 raw ads are delivered.
    // The object count falls back to the raw count in turn, so a script with feedObjects 2 gives 3
    // raw ads and 2 objects.
    const int rawCount = std::max(0, s.feedCount >= 0 ? s.feedCount : unit.adCount());
    const int objectCount = std::max(0, s.feedObjects >= 0 ? s.feedObjects : rawCount);
    // The unit is captured by value because the caller's reference may be gone by then. Ids are
    // taken at delivery, so a load requested later can hold lower ids.
    scheduleLocked(s.delay, kind, "OnFeedAdLoad", false, [this, l, unit, rawCount, objectCount] {
        std::vector<RawAd> raw;
        std::vector<std::shared_ptr<FeedAd>> ads;
        {
            std::lock_guard lock(mutex_);
            for (int i = 0; i < rawCount; ++i) raw.push_back(RawAd{nextAdId_++});
            for (int i = 0; i < objectCount; ++i) {
                // Each object remembers the generation it was made in, which lets feedShown()
                // ignore it after a reset.
                auto ad =
                    std::make_shared<FeedAd>(nextAdId_++, unit.codeId(), generation_, unit.expressViewWidth(),
                                             unit.expressViewHeight(), unit.express());
                pushBounded(feedAds_, ad);
                ads.push_back(std::move(ad));
            }
        }
        // Called with the lock released, so the listener may use the SDK. Zero counts still lead
        // here, with empty lists.
        l->OnFeedAdLoad(raw, ads);
    });
}

void AdSdk::loadInterstitialAd(const AdUnit& unit, std::shared_ptr<InterstitialLoadListener> l) {
    std::lock_guard lock(mutex_);
    const AdKind kind = AdKind::Interstitial;
    LoadScript s = beginLoadLocked(kind, unit, 0);
    if (s.outcome != LoadScript::Outcome::Ready) {
        scheduleLoadErrorLocked(kind, s, l);
        return;
    }
    auto ad = std::make_shared<const LoadedAd>(LoadedAd{kind, nextAdId_++, unit.codeId()});
    // Same order as for a splash: into the ready queue first, then the listener call.
    scheduleLocked(s.delay, kind, "OnInterstitialAdLoad", false, [this, l, ad] {
        {
            std::lock_guard lock(mutex_);
            ready_[ad->kind].push_back(*ad);
        }
        l->OnInterstitialAdLoad(ad);
    });
}

bool AdSdk::interstitialAdReady() const {
    std::lock_guard lock(mutex_);
    return readyLocked(AdKind::Interstitial);
}

void AdSdk::showInterstitialAd(std::shared_ptr<InterstitialInteractionListener> l) {
    std::lock_guard lock(mutex_);
    showLocked(AdKind::Interstitial, true, l, {});
}

// Loads a banner and, on success, starts its show from the load event. The interaction listener
// waits inside that event and is released unused if the load fails.
void AdSdk::loadBannerAd(const AdUnit& unit, std::shared_ptr<BannerLoadListener> l,
                         std::shared_ptr<BannerInteractionListener> interaction) {
    std::lock_guard lock(mutex_);
    const AdKind kind = AdKind::Banner;
    LoadScript s = beginLoadLocked(kind, unit, 0);
    if (s.outcome != LoadScript::Outcome::Ready) {
        scheduleLoadErrorLocked(kind, s, l);
        return;
    }
    auto ad = std::make_shared<const LoadedAd>(LoadedAd{kind, nextAdId_++, unit.codeId()});
    scheduleLocked(s.delay, kind, "OnBannerAdLoad", false, [this, l, interaction, ad] {
        // Runs before the lock is taken, so the load listener can call the SDK. The show is
        // scheduled afterwards, which puts OnBannerAdLoad ahead of every interaction call.
        l->OnBannerAdLoad(ad);
        std::lock_guard lock(mutex_);
        // A loaded banner goes on screen by itself.
        ready_[ad->kind].push_back(*ad);
        // The show script is taken and its times counted from this moment, not from the load call.
        // With the default script the banner shows and is dismissed kDefaultShowSeconds later.
        if (beginShowLocked(ad->kind, {}))
            scheduleShowLocked(ad->kind, false, interaction, takeShowScriptLocked(ad->kind));
    });
}

// This and the next setters only append to record lists; they have no influence on loads or shows.
void AdSdk::setUserSegment(const UserSegment& segment) {
    std::lock_guard lock(mutex_);
    pushBounded(userSegments_, segment);
}

void AdSdk::setThemeStatus(ThemeStatus status) {
    std::lock_guard lock(mutex_);
    pushBounded(themeStatuses_, status);
}

void AdSdk::setPrivacyConfig(const PrivacyConfig& config) {
    std::lock_guard lock(mutex_);
    pushBounded(privacyConfigs_, config);
}

void AdSdk::launchVisualDebugTool() {
    std::lock_guard lock(mutex_);
    ++visualDebugToolLaunches_;
}

// Schedules the two calls that follow a feed ad's display. They run in a tick, not inside this
// call.
void AdSdk::feedShown(const FeedAd& ad) {
    std::lock_guard lock(mutex_);
    // An ad from before a reset, or one without a listener, is ignored.
    if (ad.generation_ != generation_ || !ad.listener_) return;
    auto l = ad.listener_;
    // Size and index are copied now, so changes to the ad before delivery do not affect the calls.
    // Scheduling the render event first puts it ahead of OnAdShow.
    scheduleLocked(0, AdKind::Feed, "OnRenderSuccess", false,
                   [l, w = ad.width_, h = ad.height_] { l->OnRenderSuccess(w, h); });
    scheduleLocked(0, AdKind::Feed, "OnAdShow", false, [l, i = ad.showIndex_] { l->OnAdShow(i); });
}

ShowInfo AdSdk::getShowInfo(AdKind kind) const {
    std::lock_guard lock(mutex_);
    auto it = lastShown_.find(kind);
    // The code id stays that of the last ad shown, even after it has closed, and is empty if no ad
    // of this kind has been shown since the last reset.
    return ShowInfo{"100.00", it == lastShown_.end() ? std::string() : it->second, "standin"};
}

void AdSdk::toast(const std::string& text) {
    std::lock_guard lock(mutex_);
    // The thread id is kept so that a reader of the record can tell which thread made the call.
    pushBounded(toasts_, TextRecord{text, std::this_thread::get_id()});
}

void AdSdk::debugLog(const std::string& text) {
    {
        std::lock_guard lock(mutex_);
        pushBounded(debugLines_, TextRecord{text, std::this_thread::get_id()});
    }
    // Logged after the inner block, so mutex_ is not held while the logger runs.
    log::info("[ad sdk] " + text);
}

void AdSdk::scriptLoad(AdKind kind, LoadScript script) {
    std::lock_guard lock(mutex_);
    // Scripts are used in the order they were queued, separately for each kind.
    loadScripts_[kind].push_back(std::move(script));
}

void AdSdk::scriptShow(AdKind kind, ShowScript script) {
    std::lock_guard lock(mutex_);
    showScripts_[kind].push_back(std::move(script));
}

// Waits for jobs already handed to the worker; events still in pending_ need a later tick().
// mutex_ is not taken here because those jobs need it to finish.
void AdSdk::waitIdle() {
    worker_.waitIdle();
}

// Events already handed to the worker are no longer counted, even if their listener has not been
// called yet.
size_t AdSdk::pendingEvents() const {
    std::lock_guard lock(mutex_);
    return pending_.size();
}

// Moves the due events out under the lock and dispatches them without it. Anything a listener
// schedules meanwhile goes to pending_ and waits for a later tick, even with a delay of 0, so a
// listener that keeps loading cannot trap this loop.
void AdSdk::tick() {
    const double now = Engine::instance().time();
    std::vector<Event> due;
    {
        std::lock_guard lock(mutex_);
        // Events not yet due move to the front and the due ones form the tail. The small tolerance
        // absorbs rounding: an event due at 0.1 + 0.2, slightly above 0.3 in a double, still fires
        // at time 0.3.
        auto split = std::stable_partition(pending_.begin(), pending_.end(),
                                           [&](const Event& e) { return e.due > now + 1e-9; });
        due.assign(std::make_move_iterator(split), std::make_move_iterator(pending_.end()));
        pending_.erase(split, pending_.end());
    }
    // One long frame can release events from several moments, so they are put back in time order.
    // Equal times fall back to the sequence number, which keeps the steps of a show in their
    // scripted order.
    std::sort(due.begin(), due.end(),
              [](const Event& a, const Event& b) { return a.due != b.due ? a.due < b.due : a.seq < b.seq; });
    for (auto& e : due) {
        // Worker events keep their order among themselves, but not relative to main-thread events
        // of the same tick. The event is moved into the job because `due` ends with this call.
        if (e.onWorker)
            worker_.push([this, e = std::move(e)] { deliver(e); });
        else
            Engine::guarded(std::string("ad sdk ") + kindName(e.kind) + "." + e.operation,
                            [&] { deliver(e); });
    }
}

// Runs one event on the thread it was meant for. The delivery lock is held throughout, so a worker
// callback and a main-thread callback do not run at the same time; it is taken before mutex_, and
// that order has to be kept.
void AdSdk::deliver(const Event& e) {
    std::lock_guard delivery(deliveryMutex_);
    {
        std::lock_guard lock(mutex_);
        // Needed even though reset() empties pending_: events already moved into `due` survive a
        // reset made by an earlier listener of the same tick, and are stopped here.
        if (e.generation != generation_) return;
        // Recorded before the call, so a listener that reads calls() finds its own entry, and a
        // listener that throws is still on record.
        pushBounded(calls_, CallRecord{e.kind, e.operation, std::this_thread::get_id()});
    }
    // mutex_ is free again here, which the load closures rely on: they lock it themselves.
    e.call();
}

// Returns the SDK to its state before init(). The ad id and sequence counters run on, so ads made
// after a reset do not repeat earlier ids.
void AdSdk::reset() {
    // Comes before the lock is taken, because a job in progress may need mutex_ to finish.
    worker_.stop();
    std::vector<Event> dropped;
    std::deque<std::shared_ptr<FeedAd>> droppedAds;
    {
        std::lock_guard lock(mutex_);
        // Swapped out instead of cleared, since destroying a listener can run its owner's code,
        // which may call the SDK and need the lock.
        dropped.swap(pending_);
        droppedAds.swap(feedAds_);
        // Makes every older event and feed ad stale, including those held outside this object.
        ++generation_;
        initialised_ = false;
        appId_.clear();
        manager_.reset();
        managerFetches_ = 0;
        loadScripts_.clear();
        showScripts_.clear();
        ready_.clear();
        lastShown_.clear();
        loads_.clear();
        shows_.clear();
        fallbacks_.clear();
        toasts_.clear();
        debugLines_.clear();
        calls_.clear();
        userSegments_.clear();
        themeStatuses_.clear();
        privacyConfigs_.clear();
        visualDebugToolLaunches_ = 0;
    }
    // The dropped events own listeners: they go here, outside the lock.
}

// Returns a copy, as do the accessors below, so the caller can walk it while another thread adds
// records.
std::vector<AdSdk::LoadRecord> AdSdk::loads() const {
    std::lock_guard lock(mutex_);
    return copyOf(loads_);
}

std::vector<AdSdk::ShowRecord> AdSdk::shows() const {
    std::lock_guard lock(mutex_);
    return copyOf(shows_);
}

std::vector<AdSdk::FallbackRecord> AdSdk::fallbacks() const {
    std::lock_guard lock(mutex_);
    return copyOf(fallbacks_);
}

std::vector<AdSdk::TextRecord> AdSdk::toasts() const {
    std::lock_guard lock(mutex_);
    return copyOf(toasts_);
}

// Same entries and order as toasts(), without the thread ids.
std::vector<std::string> AdSdk::toastTexts() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (auto& t : toasts_) out.push_back(t.text);
    return out;
}

std::vector<AdSdk::TextRecord> AdSdk::debugLines() const {
    std::lock_guard lock(mutex_);
    return copyOf(debugLines_);
}

std::vector<AdSdk::CallRecord> AdSdk::calls() const {
    std::lock_guard lock(mutex_);
    return copyOf(calls_);
}

// Copies the shared pointers, not the ads: the caller sees the live objects and keeps them alive
// past a reset.
std::vector<std::shared_ptr<FeedAd>> AdSdk::feedAds() const {
    std::lock_guard lock(mutex_);
    return copyOf(feedAds_);
}

// A running total since the last reset, not limited by kRecordLimit.
int AdSdk::managerFetches() const {
    std::lock_guard lock(mutex_);
    return managerFetches_;
}

std::vector<UserSegment> AdSdk::userSegments() const {
    std::lock_guard lock(mutex_);
    return copyOf(userSegments_);
}

std::vector<ThemeStatus> AdSdk::themeStatuses() const {
    std::lock_guard lock(mutex_);
    return copyOf(themeStatuses_);
}

std::vector<PrivacyConfig> AdSdk::privacyConfigs() const {
    std::lock_guard lock(mutex_);
    return copyOf(privacyConfigs_);
}

int AdSdk::visualDebugToolLaunches() const {
    std::lock_guard lock(mutex_);
    return visualDebugToolLaunches_;
}

}  // namespace engine::ads
