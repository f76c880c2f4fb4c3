/*
 * Turns spans of game time into frames and drives the scene, the registered services and the
 * posted tasks through them. advance cuts a span into calls of runFrame, which moves the clock and
 * then passes through its phases in a fixed order. Hooks, services and tasks run through guarded,
 * so one that throws does not end the frame. Starts and destroys collect in lists of weak
 * references, which runStarts and flushDestroys empty at their own points in the frame. Only the
 * posted-task queue has a mutex; the other state expects a single thread.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <exception>

#include "engine/Log.h"

namespace engine {

int Random::range(int minInclusive, int maxExclusive) {
    // An empty range returns before the distribution is built, which requires min <= max; the
    // generator's state does not move in that case.
    if (maxExclusive <= minInclusive) return minInclusive;
    // Both ends of this distribution are inclusive, hence the - 1: range(0, 3) draws 0, 1 or 2.
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(gen_);
}

float Random::rangeFloat(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    std::uniform_real_distribution<float> d(minInclusive, maxInclusive);
    return d(gen_);
}

Engine& Engine::instance() {
    static Engine engine;
    return engine;
}

void Engine::guarded(const std::string& context, const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        log::error("exception in " + context + ": " + e.what());
    } catch (...) {
        log::error("exception in " + context);
    }
}

void Engine::advance(double seconds, double frameLength) {
    if (frameLength <= 0) frameLength = kFixedStep;
    // Frame lengths are summed in whole microseconds so that a span of seconds always
    // yields the same number of fixed steps.
    int64_t remaining = int64_t(seconds * 1e6 + 0.5);
    const int64_t step = std::max<int64_t>(1, int64_t(frameLength * 1e6 + 0.5));
    // advance(0.05) at the default length runs frames of 20000, 20000 and 10000 microseconds; the
    // short last one leaves its 0.01 s in accumulator_ for a later frame.
    while (remaining > 0) {
        int64_t dt = std::min(remaining, step);
        runFrame(double(dt) / 1e6);
        remaining -= dt;
    }
}

void Engine::runFrame(double dt) {
    if (dt < 0) dt = 0;
    if (dt > kMaxFrame) dt = kMaxFrame;
    deltaTime_ = dt;
    time_ += dt;
    ++frameCount_;

    runServices(Phase::Input, dt);
    // Must come before the walks, which skip components whose started_ is false. A component
    // created in update therefore starts in the next frame.
    runStarts();
    // From an empty accumulator, a 0.25 s frame runs 12 fixed steps and carries 0.01 s over; a
    // frame shorter than a step may run none.
    accumulator_ += dt;
    // A small tolerance keeps 0.02 + 0.02 + ... from missing a step to rounding.
    while (accumulator_ + 1e-9 >= kFixedStep) {
        accumulator_ -= kFixedStep;
        ++fixedStepCount_;
        walk(&Component::fixedUpdate, "fixedUpdate");
    }
    // The tolerance can let through a step that is a hair short, which leaves a tiny negative
    // rest.
    if (accumulator_ < 0) accumulator_ = 0;
    walk(&Component::update, "update");
    runServices(Phase::Tweens, dt);
    runServices(Phase::Timers, dt);
    runServices(Phase::Http, dt);
    runServices(Phase::MainQueue, dt);
    runMainQueue();
    // Comes after the queued tasks, so their destroys still take effect in this frame, and before
    // Draw, so the destroyed objects have left the scene by then.
    flushDestroys();
    runServices(Phase::Draw, dt);
}

Engine::ServiceId Engine::addService(Phase phase, std::function<void(double)> fn) {
    ServiceId id = nextServiceId_++;
    services_.push_back({id, phase, std::move(fn)});
    return id;
}

void Engine::removeService(ServiceId id) {
    services_.erase(
        std::remove_if(services_.begin(), services_.end(), [&](const Service& s) { return s.id == id; }),
        services_.end());
}

void Engine::runServices(Phase phase, double dt) {
    // Works on a copy, since a service may add or remove services while it runs. The id lookup
    // skips one removed earlier in the pass; one added waits for the phase's next run.
    std::vector<std::pair<ServiceId, std::function<void(double)>>> now;
    for (auto& s : services_)
        if (s.phase == phase) now.emplace_back(s.id, s.fn);
    for (auto& [id, fn] : now) {
        bool stillThere =
            std::any_of(services_.begin(), services_.end(), [&](const Service& s) { return s.id == id; });
        if (stillThere) guarded("frame service", [&] { fn(dt); });
    }
}

void Engine::post(std::function<void()> fn) {
    std::lock_guard lock(queueMutex_);
    mainQueue_.push_back(std::move(fn));
}

void Engine::runMainQueue() {
    // Work posted while the queue runs waits for the next frame.
    std::deque<std::function<void()>> batch;
    {
        // The lock covers only the swap, so a task may itself call post without a deadlock.
        std::lock_guard lock(queueMutex_);
        batch.swap(mainQueue_);
    }
    for (auto& fn : batch) guarded("main-thread task", fn);
}

GameObject* Engine::findRoot(const std::string& name) const {
    for (auto& r : roots_)
        if (r->name() == name && !r->destroyed()) return r.get();
    return nullptr;
}

void Engine::addRoot(GameObject::Ptr obj) {
    roots_.push_back(std::move(obj));
}

void Engine::removeRoot(GameObject* obj) {
    roots_.erase(std::remove_if(roots_.begin(), roots_.end(),
                                [&](const GameObject::Ptr& p) { return p.get() == obj; }),
                 roots_.end());
}

void Engine::queueDestroy(std::weak_ptr<GameObject> obj) {
    destroyObjects_.push_back(std::move(obj));
}
void Engine::queueDestroy(std::weak_ptr<Component> c) {
    destroyComponents_.push_back(std::move(c));
}
void Engine::queueStart(std::weak_ptr<Component> c) {
    pendingStarts_.push_back(std::move(c));
}

void Engine::runStarts() {
    while (!pendingStarts_.empty()) {
        // start() may queue further starts, so the list is emptied before the loop; the outer loop
        // then runs the new ones in this same frame.
        auto batch = std::move(pendingStarts_);
        pendingStarts_.clear();
        for (auto& w : batch) {
            auto c = w.lock();
            // A component disabled before its start is dropped here; enabling it again queues it
            // anew, because started_ is still false.
            if (!c || c->started_ || c->destroyed_ || !c->isActiveAndEnabled()) continue;
            // Set before the call, so a start() that throws is not tried again.
            c->started_ = true;
            guarded(c->typeName() + ".start", [&] { c->start(); });
        }
    }
}

namespace {
void collectActive(GameObject* o, std::vector<std::shared_ptr<Component>>& out) {
    // An inactive object hides its whole subtree. Otherwise an object's components come before its
    // children's, which sets the order of hooks in walk.
    if (!o->activeSelf() || o->destroyed()) return;
    for (auto& c : o->components()) out.push_back(c);
    for (auto& ch : o->children()) collectActive(ch.get(), out);
}
}  // namespace

void Engine::walk(void (Component::*hook)(), const char* hookName) {
    std::vector<std::shared_ptr<Component>> comps;
    auto roots = roots_;
    for (auto& r : roots) collectActive(r.get(), comps);
    for (auto& c : comps) {
        // Checked just before the call, because an earlier hook in this walk may have disabled or
        // destroyed the component; comps keeps it in memory meanwhile.
        if (!c->started_ || c->destroyed_ || !c->isActiveAndEnabled()) continue;
        guarded(c->typeName() + "." + hookName, [&] { (c.get()->*hook)(); });
    }
}

void Engine::flushDestroys() {
    // The hooks run below may queue more destroys, so this repeats until both lists are empty.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        auto comps = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (auto& w : comps) {
            auto c = w.lock();
            if (!c || c->destroyed_) continue;
            if (c->enableCalled_) {
                c->enableCalled_ = false;
                guarded(c->typeName() + ".onDisable", [&] { c->onDisable(); });
            }
            if (c->awoken_) guarded(c->typeName() + ".onDestroy", [&] { c->onDestroy(); });
            c->markDestroyed();
            if (GameObject* o = c->owner_) {
                auto& v = o->components_;
                // The local c keeps the component alive past this erase, which may drop the last
                // other reference.
                v.erase(std::remove(v.begin(), v.end(), c), v.end());
                c->owner_ = nullptr;  // no longer its object's; the object may go first
            }
        }
        auto objs = std::move(destroyObjects_);
        destroyObjects_.clear();
        for (auto& w : objs) {
            auto o = w.lock();
            // An object is already destroyed here when an ancestor earlier in the batch took it
            // along.
            if (!o || o->destroyed_) continue;
            GameObject::destroyImmediate(o.get());
        }
    }
}

void Engine::reset() {
    // A copy, because destroyImmediate takes each root out of roots_.
    auto roots = roots_;
    for (auto& r : roots) GameObject::destroyImmediate(r.get());
    roots_.clear();
    destroyObjects_.clear();
    destroyComponents_.clear();
    pendingStarts_.clear();
    {
        std::lock_guard lock(queueMutex_);
        mainQueue_.clear();
    }
    time_ = 0;
    deltaTime_ = 0;
    accumulator_ = 0;
    frameCount_ = 0;
    fixedStepCount_ = 0;
    quit_ = false;
    for (auto& h : resetHooks_) guarded("reset hook", h);
    // A hook that stops a thread may leave work that thread posted meanwhile.
    std::deque<std::function<void()>> late;
    {
        std::lock_guard lock(queueMutex_);
        late.swap(mainQueue_);
    }
}

}  // namespace engine
