#pragma once
// The ad service on the SDK stand-in: the service's state as at process start, the
// fallback splash settings, a log that remembers each line's thread, and a watcher of
// "close_reward_ad".
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "AdFixture.h"
#include "ads/CSJFunctionScript.h"
#include "core/GameEventManager.h"
#include "engine/Json.h"
#include "engine/Log.h"

// Every log line with the thread that wrote it.
class ThreadLog : public engine::log::Sink {
  public:
    struct Line {
        std::string text;
        std::thread::id thread;
    };
    void write(engine::log::Level, std::string_view text) override {
        std::lock_guard lock(mutex_);
        lines_.push_back({std::string(text), std::this_thread::get_id()});
    }
    std::vector<Line> lines() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }

  private:
    mutable std::mutex mutex_;
    std::vector<Line> lines_;
};

// Listens to "close_reward_ad" while alive; notes what held when each event came.
class CloseWatcher {
  public:
    struct Seen {
        std::thread::id thread;
        bool flagWhenRaised;
        size_t showsLoggedBefore;
    };
    explicit CloseWatcher(const engine::log::Capture& log);
    ~CloseWatcher();
    CloseWatcher(const CloseWatcher&) = delete;
    CloseWatcher& operator=(const CloseWatcher&) = delete;

    std::vector<Seen> seen;

  private:
    GameEventManager::Callback listener_;
};

class AdsFixture : public AdFixture {
  protected:
    void SetUp() override;
    void TearDown() override;

    CSJFunctionScript& service() { return CSJFunctionScript::getInstance(); }
    std::vector<std::string> toasts() { return sdk().toastTexts(); }
    // Ad callbacks run on the main thread only: every "<Mirel Log>" line and every toast.
    void expectAllOnMainThread();
    // Empties the five ad placement tables.
    static void clearAdTables();
    // One placement of weight 5 in each table: "splash-1", "half-1", "bottom-1", "video-1"
    // (normal video) and "reward-1".
    static void fillAdTables();

    std::shared_ptr<ThreadLog> threadLog = std::make_shared<ThreadLog>();

  private:
    engine::Json savedSettings_;
};
