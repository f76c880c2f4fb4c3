#pragma once
// The ad-mediation SDK stand-in: loads and shows reward videos, full-screen videos,
// splashes, feed ads, interstitials and banners, and reports through the listeners of
// AdListeners.h. It also takes the settings the game may hand it (user segment, theme,
// privacy) and opens its visual debug tool; each is recorded.
//
// Timing follows the engine clock: a load reports after its script's delay, a show's
// events come at their script's offsets (AdScript.h). Due events are delivered by a frame
// service in the Timers phase, never inside the call that caused them:
// - reward-video, full-screen and interstitial interaction listeners on the stand-in's
//   worker thread,
// - every other listener on the main thread.
// Callers must hand worker-thread calls to the main thread themselves.
//
// Engine::reset() joins the worker, drops pending events, scripts and records, and
// forgets init(). Main thread only, except toast(), debugLog() and the record getters.
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/ads/AdListeners.h"
#include "engine/ads/AdManager.h"
#include "engine/ads/AdScript.h"
#include "engine/ads/AdUnit.h"
#include "engine/ads/AdWorker.h"
#include "engine/ads/FeedAd.h"

namespace engine::ads {

class AdSdk {
  public:
    // Keys of a full-screen show's scene information and the custom scene type.
    static constexpr const char* kSceneTypeKey = "scene_type";
    static constexpr const char* kSceneDescriptionKey = "scene_description";
    static constexpr int kSceneTypeCustom = 0;
    // The network code of the SDK maker's own network, for the fallback splash source.
    static constexpr int kOwnNetwork = 1;
    // Each record keeps this many of its latest entries.
    static constexpr size_t kRecordLimit = 1000;

    using SceneInfo = std::vector<std::pair<std::string, std::string>>;

    static AdSdk& instance();

    // Done once by the application before the first ad; a load before it fails.
    void init(const std::string& appId);
    bool initialised() const;
    std::string appId() const;

    std::shared_ptr<AdManager> getAdManager();

    void loadRewardVideoAd(const AdUnit& unit, std::shared_ptr<RewardVideoLoadListener> listener);
    bool rewardVideoAdReady() const;
    void showRewardVideoAd(std::shared_ptr<RewardVideoInteractionListener> listener);

    void loadFullScreenVideoAd(const AdUnit& unit, std::shared_ptr<FullScreenVideoLoadListener> listener);
    bool fullScreenVideoAdReady() const;
    void showFullScreenVideoAd(std::shared_ptr<FullScreenVideoInteractionListener> listener,
                               const SceneInfo& scene);

    // The source a splash falls back on.
    // Kept: the stand-in never falls back; the ad service sets it as the real SDK needs.
    void setSplashFallback(int networkCode, const std::string& appId, const std::string& placementId);
    // `timeout` in seconds: a splash scripted to time out reports it then.
    void loadSplashAd(const AdUnit& unit, std::shared_ptr<SplashLoadListener> listener, int timeout);
    void showSplashAd(std::shared_ptr<SplashInteractionListener> listener);

    void loadFeedAd(const AdUnit& unit, std::shared_ptr<FeedLoadListener> listener);

    // An interstitial is loaded (OnInterstitialAdLoad: ready), then shown on request.
    void loadInterstitialAd(const AdUnit& unit, std::shared_ptr<InterstitialLoadListener> listener);
    bool interstitialAdReady() const;
    void showInterstitialAd(std::shared_ptr<InterstitialInteractionListener> listener);

    // A banner shows itself as soon as it has loaded: OnBannerAdLoad, then the banner's show
    // script on `interaction` (a Close step is its OnAdDismiss).
    void loadBannerAd(const AdUnit& unit, std::shared_ptr<BannerLoadListener> listener,
                      std::shared_ptr<BannerInteractionListener> interaction);

    void setUserSegment(const UserSegment& segment);
    void setThemeStatus(ThemeStatus status);
    void setPrivacyConfig(const PrivacyConfig& config);
    void launchVisualDebugTool();

    // About the ad of `kind` shown last.
    ShowInfo getShowInfo(AdKind kind) const;

    // A short text shown over the game; any thread.
    void toast(const std::string& text);
    // The SDK's own log; any thread. Also written to the engine log as "[ad sdk] " + text.
    void debugLog(const std::string& text);

    // --- scripting, for tests ---
    void scriptLoad(AdKind kind, LoadScript script);
    void scriptShow(AdKind kind, ShowScript script);
    // Blocks until the worker thread has delivered every event handed to it.
    void waitIdle();
    // Events not yet delivered.
    size_t pendingEvents() const;

    // --- records ---
    struct LoadRecord {
        AdKind kind;
        AdUnit unit;
        int timeout;  // splash only; 0 otherwise
    };
    struct ShowRecord {
        AdKind kind;
        SceneInfo scene;
        bool hadAd;  // an ad was ready to show
    };
    struct FallbackRecord {
        int networkCode;
        std::string appId;
        std::string placementId;
    };
    struct TextRecord {
        std::string text;
        std::thread::id thread;
    };
    // One listener call, in the order the stand-in made them.
    struct CallRecord {
        AdKind kind;
        std::string operation;
        std::thread::id thread;
        std::string text() const;  // "reward.OnAdShow"
    };
    std::vector<LoadRecord> loads() const;
    std::vector<ShowRecord> shows() const;
    std::vector<FallbackRecord> fallbacks() const;
    std::vector<TextRecord> toasts() const;
    std::vector<std::string> toastTexts() const;
    std::vector<TextRecord> debugLines() const;
    std::vector<CallRecord> calls() const;
    std::vector<std::shared_ptr<FeedAd>> feedAds() const;
    int managerFetches() const;
    std::vector<UserSegment> userSegments() const;
    std::vector<ThemeStatus> themeStatuses() const;
    std::vector<PrivacyConfig> privacyConfigs() const;
    int visualDebugToolLaunches() const;

  private:
    friend class FeedAd;
    struct Event {
        double due;
        uint64_t seq;
        uint64_t generation;
        bool onWorker;
        AdKind kind;
        std::string operation;
        std::function<void()> call;
    };

    AdSdk();
    ~AdSdk();
    AdSdk(const AdSdk&) = delete;
    AdSdk& operator=(const AdSdk&) = delete;

    // Must be called with mutex_ held.
    void scheduleLocked(double delay, AdKind kind, std::string operation, bool onWorker,
                        std::function<void()> call);
    LoadScript takeLoadScriptLocked(AdKind kind);
    ShowScript takeShowScriptLocked(AdKind kind);
    // Records the load; gives the load's script, or an error script when not initialised.
    LoadScript beginLoadLocked(AdKind kind, const AdUnit& unit, int timeout);
    // Takes the next ready ad of `kind`; records the show.
    bool beginShowLocked(AdKind kind, const SceneInfo& scene);
    template <class L>
    void scheduleShowLocked(AdKind kind, bool onWorker, const std::shared_ptr<L>& listener,
                            const ShowScript& script);
    // A reward or full-screen video load: the ad is reported loaded, then cached (ready).
    template <class L>
    void loadVideoLocked(AdKind kind, const AdUnit& unit, const std::shared_ptr<L>& listener,
                         const char* loadedName, void (L::*loaded)(std::shared_ptr<const LoadedAd>),
                         const char* cachedName, void (L::*cached)());
    // The OnError of a load that failed; a timeout is reported as an error.
    template <class L>
    void scheduleLoadErrorLocked(AdKind kind, LoadScript script, const std::shared_ptr<L>& listener);
    bool readyLocked(AdKind kind) const;
    // Shows the next ready ad of `kind`, or reports that none is ready.
    template <class L>
    void showLocked(AdKind kind, bool onWorker, const std::shared_ptr<L>& listener, const SceneInfo& scene);
    void feedShown(const FeedAd& ad);
    void tick();
    void deliver(const Event& e);
    void reset();
    template <class T>
    static void pushBounded(std::deque<T>& d, T value);

    mutable std::mutex mutex_;
    // Held while a listener call is recorded and made, so the record's order is the order
    // of the calls across both threads.
    std::mutex deliveryMutex_;
    AdWorker worker_;

    bool initialised_ = false;
    std::string appId_;
    std::shared_ptr<AdManager> manager_;
    int managerFetches_ = 0;
    uint64_t generation_ = 1;
    uint64_t nextSeq_ = 1;
    uint64_t nextAdId_ = 1;
    std::vector<Event> pending_;
    std::map<AdKind, std::deque<LoadScript>> loadScripts_;
    std::map<AdKind, std::deque<ShowScript>> showScripts_;
    std::map<AdKind, std::deque<LoadedAd>> ready_;
    std::map<AdKind, std::string> lastShown_;

    std::deque<LoadRecord> loads_;
    std::deque<ShowRecord> shows_;
    std::deque<FallbackRecord> fallbacks_;
    std::deque<TextRecord> toasts_;
    std::deque<TextRecord> debugLines_;
    std::deque<CallRecord> calls_;
    std::deque<std::shared_ptr<FeedAd>> feedAds_;
    std::deque<UserSegment> userSegments_;
    std::deque<ThemeStatus> themeStatuses_;
    std::deque<PrivacyConfig> privacyConfigs_;
    int visualDebugToolLaunches_ = 0;
};

}  // namespace engine::ads
