#include "engine/Scheduler.h"

#include <algorithm>

#include "engine/Engine.h"

namespace engine {

namespace {
// Tolerance for sums of frame lengths: 0.1 s of 0.02 s frames must reach 0.1.
constexpr double kTimeEpsilon = 1e-9;
}  // namespace

Scheduler& Scheduler::instance() {
    static Scheduler scheduler;
    return scheduler;
}

Scheduler::Scheduler() {
    auto& eng = Engine::instance();
    eng.addService(Phase::Timers, [this](double) { run(); });
    eng.onReset([this] { clear(); });
}

Scheduler::Handle Scheduler::after(double seconds, Owner owner, std::function<void()> fn) {
    Handle h = nextHandle_++;
    calls_.push_back(
        {h, Engine::instance().time() + std::max(0.0, seconds), std::move(owner), std::move(fn)});
    return h;
}

bool Scheduler::cancel(Handle handle) {
    auto it = std::find_if(calls_.begin(), calls_.end(), [&](const Call& c) { return c.handle == handle; });
    if (it == calls_.end()) return false;
    calls_.erase(it);
    return true;
}

bool Scheduler::pending(Handle handle) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) { return c.handle == handle; });
}

void Scheduler::clear() {
    calls_.clear();
}

void Scheduler::run() {
    const double now = Engine::instance().time();
    std::erase_if(calls_, [](const Call& c) { return !c.owner.alive(); });
    // The due calls are picked before any runs: a call scheduled during this pass waits
    // for the next frame, and one cancelled by an earlier call of this pass does not run.
    std::vector<std::pair<double, Handle>> due;
    for (auto& c : calls_)
        if (c.due <= now + kTimeEpsilon) due.emplace_back(c.due, c.handle);
    std::stable_sort(due.begin(), due.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (auto& [when, handle] : due) {
        auto it =
            std::find_if(calls_.begin(), calls_.end(), [&](const Call& c) { return c.handle == handle; });
        if (it == calls_.end()) continue;
        Call call = std::move(*it);
        calls_.erase(it);
        // An earlier call of this pass may have destroyed the owner.
        if (auto keep = call.owner.lock()) Engine::guarded("delayed call", call.fn);
    }
}

}  // namespace engine
