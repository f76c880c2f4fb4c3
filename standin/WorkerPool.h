#pragma once
// The HTTP server's workers: each connection is served on a thread of the pool from accept
// to close. Threads are started only when a connection waits and no thread is free, up to
// a maximum, and kept until shutdown; so a server at rest holds one thread, and a handful
// of clients that connect and go quiet (each holding a thread until the read timeout) leave
// threads for the others.
#include <httplib.h>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace standin {

class WorkerPool : public httplib::TaskQueue {
  public:
    explicit WorkerPool(size_t maxWorkers) : maxWorkers_(maxWorkers) {}
    ~WorkerPool() override { shutdown(); }

    void enqueue(std::function<void()> fn) override;
    // Runs what is queued, then joins every thread.
    void shutdown() override;

  private:
    void work();

    const size_t maxWorkers_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> threads_;
    size_t idle_ = 0;
    bool stopping_ = false;
};

}  // namespace standin
