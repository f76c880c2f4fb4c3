#pragma once
// The engine: scene, clock and main loop.
//
// One frame, in order: input, pending starts, fixed steps (0.02 s each, from the
// accumulated time), frame hooks, frame services (tweens and delayed calls, HTTP
// completions, queued main-thread work), deferred destroys, drawing. A frame's time is
// clamped to 0.25 s so that a stall cannot set off a spiral of catch-up steps.
// Tests drive the clock by hand with advance(); the executable uses a real-time runner.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include "engine/GameObject.h"

namespace engine {

// Where a frame service runs within the frame.
enum class Phase { Input, Tweens, Timers, Http, MainQueue, Draw };

class Random {
  public:
    explicit Random(uint32_t seed = std::random_device{}()) : gen_(seed) {}
    void seed(uint32_t s) { gen_.seed(s); }
    // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int range(int minInclusive, int maxExclusive);
    // Uniform float in [minInclusive, maxInclusive].
    float rangeFloat(float minInclusive, float maxInclusive);
    float value() { return rangeFloat(0.f, 1.f); }
    std::mt19937& generator() { return gen_; }

  private:
    std::mt19937 gen_;
};

class Engine {
  public:
    static constexpr double kFixedStep = 0.02;
    static constexpr double kMaxFrame = 0.25;

    static Engine& instance();

    // Game time in seconds since the last reset.
    double time() const { return time_; }
    // The current frame's length in seconds.
    double deltaTime() const { return deltaTime_; }
    uint64_t frameCount() const { return frameCount_; }
    uint64_t fixedStepCount() const { return fixedStepCount_; }

    // Runs frames covering `seconds` of game time, each at most `frameLength` long.
    void advance(double seconds, double frameLength = kFixedStep);
    // Runs one frame of `dt` seconds (clamped to kMaxFrame).
    void runFrame(double dt);

    // Frame services: called once per frame in their phase, in order of registration.
    using ServiceId = uint64_t;
    ServiceId addService(Phase phase, std::function<void(double dt)> fn);
    void removeService(ServiceId id);

    // Work for the main thread, from any thread; run in the MainQueue phase, in order.
    void post(std::function<void()> fn);

    // Runs `fn`; an exception is logged with `context` and swallowed, so the loop goes on.
    static void guarded(const std::string& context, const std::function<void()>& fn);

    // Scene roots.
    const std::vector<GameObject::Ptr>& roots() const { return roots_; }
    GameObject* findRoot(const std::string& name) const;

    // Screen size in pixels.
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    void setScreenSize(int w, int h) { screenWidth_ = w, screenHeight_ = h; }

    Random& random() { return random_; }

    // Quit request, honoured by the runner.
    void requestQuit() { quit_ = true; }
    bool quitRequested() const { return quit_; }

    // Destroys the scene at once, clears queued work and sets the clock to zero.
    // Frame services stay registered. Functions added with onReset run afterwards; work
    // they leave in the main-thread queue is dropped too.
    void reset();
    void onReset(std::function<void()> fn) { resetHooks_.push_back(std::move(fn)); }

    // Runs the deferred destroys now (the engine does this at the end of each frame).
    void flushDestroys();

  private:
    friend class GameObject;
    friend class Component;
    Engine() = default;
    void addRoot(GameObject::Ptr obj);
    void removeRoot(GameObject* obj);
    void queueDestroy(std::weak_ptr<GameObject> obj);
    void queueDestroy(std::weak_ptr<Component> c);
    void queueStart(std::weak_ptr<Component> c);
    void runStarts();
    void walk(void (Component::*hook)(), const char* hookName);
    void runServices(Phase phase, double dt);
    void runMainQueue();

    double time_ = 0;
    double deltaTime_ = 0;
    double accumulator_ = 0;
    uint64_t frameCount_ = 0;
    uint64_t fixedStepCount_ = 0;
    int screenWidth_ = 1080;
    int screenHeight_ = 1920;
    bool quit_ = false;
    Random random_;

    std::vector<GameObject::Ptr> roots_;
    std::vector<std::weak_ptr<GameObject>> destroyObjects_;
    std::vector<std::weak_ptr<Component>> destroyComponents_;
    std::vector<std::weak_ptr<Component>> pendingStarts_;

    struct Service {
        ServiceId id;
        Phase phase;
        std::function<void(double)> fn;
    };
    std::vector<Service> services_;
    ServiceId nextServiceId_ = 1;

    std::mutex queueMutex_;
    std::deque<std::function<void()>> mainQueue_;
    std::vector<std::function<void()>> resetHooks_;
};

}  // namespace engine
