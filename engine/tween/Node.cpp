#include "engine/tween/Node.h"

#include <algorithm>
#include <cmath>

namespace engine::tween::detail {

namespace {
// Sums of frame lengths drift by a few ulps; times this close to a mark count as on it.
constexpr double kEpsilon = 1e-7;
// Cycles rendered in full when one step skips many of them (very short looping tweens).
constexpr int kMaxSkippedCycles = 64;
}  // namespace

double Node::span() const {
    if (loops < 0) return kForever;
    return delay + cycleDuration() * cycleCount();
}

void Node::goTo(double time) {
    if (killed) return;
    const double end = span();
    if (time < 0) time = 0;
    if (time > end - kEpsilon) time = end;
    const double prev = elapsed_;
    if (started() && time == prev) return;
    elapsed_ = time;

    const bool forward = prev == kBeforeStart || time > prev;
    if (forward) {
        if (time < delay - kEpsilon) return;  // still waiting
        const bool entering = prev == kBeforeStart || prev < delay - kEpsilon;
        moveForward(entering ? 0 : prev - delay, time - delay, entering);
        if (!killed && time >= end) {
            auto cb = onComplete;  // the callback may replace or release it
            cb();
        }
    } else {
        if (prev < delay - kEpsilon) return;  // moved within the delay
        moveBackward(prev - delay, std::max(0.0, time - delay));
    }
}

void Node::moveForward(double fromPos, double toPos, bool entering) {
    const double d = cycleDuration();
    const int cycles = cycleCount();
    if (d <= 0) {
        // Instant cycles all happen on arrival.
        if (!entering) return;
        const int n = loops < 0 ? 1 : cycles;
        for (int k = 0; k < n && !killed; ++k) {
            if (k > 0) beginCycle(k);
            render(0, 0, true);
        }
        return;
    }
    // A position exactly on a cycle boundary belongs to the end of the earlier cycle.
    auto locate = [&](double p) {
        int k = int(std::floor(p / d + kEpsilon));
        double u = p - k * d;
        if (k > 0 && u < kEpsilon) --k, u = d;
        if (k >= cycles) k = cycles - 1, u = d;
        return std::pair{k, std::clamp(u, 0.0, d)};
    };
    auto [k0, u0] = locate(fromPos);
    auto [k1, u1] = locate(toPos);
    if (entering) k0 = 0, u0 = 0;
    if (k0 == k1) {
        render(inner(k0, u0), inner(k0, u1), entering);
        return;
    }
    render(inner(k0, u0), inner(k0, d), entering);
    int k = k0 + 1;
    if (k1 - k > kMaxSkippedCycles) k = k1 - kMaxSkippedCycles;
    for (; k <= k1 && !killed; ++k) {
        beginCycle(k);
        const bool includeStart = loopType == LoopType::Restart;  // a yoyo turn point already ran
        render(inner(k, 0), inner(k, k == k1 ? u1 : d), includeStart);
    }
}

void Node::moveBackward(double fromPos, double toPos) {
    const double d = cycleDuration();
    if (d <= 0) return;
    const int cycles = cycleCount();
    // Going backwards, a position on a boundary belongs to the start of the later cycle.
    auto locate = [&](double p) {
        int k = int(std::floor(p / d + kEpsilon));
        if (k >= cycles) k = cycles - 1;
        return std::pair{k, std::clamp(p - k * d, 0.0, d)};
    };
    auto [k0, u0] = locate(fromPos);
    auto [k1, u1] = locate(toPos);
    if (k0 == k1) {
        render(inner(k0, u0), inner(k0, u1), false);
        return;
    }
    render(inner(k0, u0), inner(k0, 0), false);
    for (int k = k0 - 1; k >= k1 && !killed; --k)
        render(inner(k, d), inner(k, k == k1 ? u1 : 0), loopType == LoopType::Restart);
}

}  // namespace engine::tween::detail
