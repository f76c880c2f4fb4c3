#pragma once
// The inside of a tween: one timeline (start delay, then `loops` cycles of one duration)
// that is moved to a point in time and renders what lies there. Tweeners interpolate a
// value; sequences place other nodes and callbacks on their own timeline. Game code uses
// the Tween and Sequence handles instead.
#include <functional>
#include <limits>
#include <memory>

#include "engine/Owner.h"
#include "engine/tween/Ease.h"

namespace engine::tween {

enum class LoopType {
    Restart,  // every cycle runs from the start again
    Yoyo,     // every other cycle runs backwards
};

namespace detail {

class Node {
  public:
    static constexpr double kBeforeStart = -1;
    static constexpr double kForever = std::numeric_limits<double>::infinity();

    virtual ~Node() = default;

    // Settings; fixed once the node has started.
    double delay = 0;
    int loops = 1;  // 0 and 1 play once; a negative count repeats forever
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    // What the tween belongs to: once it is gone the tween stops without completing.
    Owner target = Owner::none();
    // Runs at the end while its own owner lives.
    Owned<void()> onComplete;

    // Length of one cycle, in seconds.
    virtual double cycleDuration() const = 0;
    // Delay plus every cycle; kForever for endless loops.
    double span() const;
    // False once the target, or the target of any node inside, is gone.
    virtual bool alive() const { return target.alive(); }

    // Moves to `time` seconds after the start (delay included; clamped to the span) and
    // renders. Reaching the end moving forward runs onComplete. A node goes backwards only
    // inside a sequence that plays a yoyo cycle.
    void goTo(double time);
    // Back to before the start, without rendering; captured start values are kept.
    virtual void rewind() { elapsed_ = kBeforeStart; }
    // Drops every function and child, so that no reference cycle outlives the node.
    virtual void release() { onComplete = {}; }

    double elapsed() const { return elapsed_; }
    bool started() const { return elapsed_ != kBeforeStart; }
    bool finished() const { return started() && elapsed_ >= span(); }

    bool killed = false;
    bool paused = false;
    bool nested = false;  // inside a sequence, which drives it

  protected:
    // Renders cycle-local inner time `to` in [0, cycleDuration], coming from `from`. A
    // callback that lies exactly on `from` runs only when `includeFrom` is set (the cycle
    // is being entered there for the first time in this pass over it).
    virtual void render(double from, double to, bool includeFrom) = 0;
    // Called when a new cycle begins moving forward (index > 0).
    virtual void beginCycle(int /*index*/) {}

  private:
    void moveForward(double fromPos, double toPos, bool entering);
    void moveBackward(double fromPos, double toPos);
    bool reversedCycle(int index) const { return loopType == LoopType::Yoyo && index % 2 == 1; }
    // Inner time of cycle `index` at cycle-local time u.
    double inner(int index, double u) const { return reversedCycle(index) ? cycleDuration() - u : u; }
    int cycleCount() const { return loops < 0 ? std::numeric_limits<int>::max() : (loops == 0 ? 1 : loops); }

    double elapsed_ = kBeforeStart;
};

}  // namespace detail
}  // namespace engine::tween
