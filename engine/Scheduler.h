#pragma once
// Delayed calls on game time.
//
// A call waits a number of seconds of the engine clock, then runs once on the main thread,
// in the Timers phase of the frame. A call is dropped, without running, once its owner
// (engine/Owner.h) is gone. Calls due in the same frame run in order of their due time, then
// of scheduling. A call scheduled from inside another call waits at least until the next
// frame. Engine::reset drops every pending call.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Owner.h"

namespace engine {

class Scheduler {
  public:
    using Handle = uint64_t;  // 0 is never a valid handle

    static Scheduler& instance();

    // Runs `fn` once after `seconds` (0 or less: in this frame's Timers phase, or the next
    // frame's when scheduled from inside a delayed call), unless `owner` is gone by then.
    Handle after(double seconds, Owner owner, std::function<void()> fn);
    // Cancels a pending call; false when it already ran, was cancelled or never existed.
    bool cancel(Handle handle);
    bool pending(Handle handle) const;
    // Calls waiting, including those whose owner is gone but not yet swept.
    size_t size() const { return calls_.size(); }
    void clear();

  private:
    Scheduler();
    void run();

    struct Call {
        Handle handle;
        double due;
        Owner owner;
        std::function<void()> fn;
    };
    std::vector<Call> calls_;
    Handle nextHandle_ = 1;
};

}  // namespace engine
