/*
 * Runs jobs on a thread that the first push starts, with the shared state guarded by mutex_. push
 * wakes run, waitIdle waits for an empty queue with no job in progress, and stop joins the thread
 * and resets the flags for a later push.
 */
#include "engine/ads/AdWorker.h"

#include <exception>

#include "engine/Log.h"

namespace engine::ads {

void AdWorker::push(std::function<void()> job) {
    std::lock_guard lock(mutex_);
    if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
    jobs_.push_back(std::move(job));
    wake_.notify_one();
}

void AdWorker::waitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [&] { return jobs_.empty() && !busy_; });
}

void AdWorker::stop() {
    std::thread joining;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        // Taken out under the lock but joined after its release, because run needs mutex_ to see
        // stopping_ and return.
        joining = std::move(thread_);
    }
    wake_.notify_all();
    if (joining.joinable()) joining.join();
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard lock(mutex_);
        dropped.swap(jobs_);
        stopping_ = false;
        busy_ = false;
    }
    idle_.notify_all();
    // `dropped` goes here, outside the lock: its jobs may own listeners.
}

void AdWorker::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
        if (stopping_) return;
        auto job = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        lock.unlock();
        try {
            job();
        } catch (const std::exception& e) {
            log::error(std::string("ad sdk worker: a listener threw: ") + e.what());
        } catch (...) {
            log::error("ad sdk worker: a listener threw");
        }
        // Destroys the job's captures while unlocked and before busy_ clears, so waitIdle cannot
        // return while they are still held.
        job = nullptr;
        lock.lock();
        busy_ = false;
        if (jobs_.empty()) idle_.notify_all();
    }
}

}  // namespace engine::ads
