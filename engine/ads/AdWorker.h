#pragma once
// The SDK stand-in's own thread: runs the jobs handed to it, one at a time, in order.
// Started by the first job; stop() joins it and drops what it had not run yet.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine::ads {

class AdWorker {
  public:
    AdWorker() = default;
    ~AdWorker() { stop(); }
    AdWorker(const AdWorker&) = delete;
    AdWorker& operator=(const AdWorker&) = delete;

    void push(std::function<void()> job);
    // Blocks until every job handed over so far has run.
    void waitIdle();
    // Joins the thread; jobs not yet started are dropped. The next push starts it again.
    void stop();

  private:
    void run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> jobs_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace engine::ads
