#pragma once
// A particle emitter, kept as data: it emits at a rate while it plays, for `duration`
// seconds (again and again when looping), and each particle lives `startLifetime` seconds.
// Particles are ages only; a drawing layer places them at the object. It plays when its
// object wakes if `playOnAwake` is set, and advances once per frame.
#include <string>
#include <vector>

#include "engine/Renderer.h"

namespace engine {

class ComponentRegistry;

class ParticleSystem : public Renderer {
  public:
    float duration = 5;  // seconds of one emission cycle
    bool looping = true;
    bool playOnAwake = true;
    float startLifetime = 5;  // seconds each particle lives
    float emissionRate = 10;  // particles per second while emitting
    int maxParticles = 1000;

    void play();
    // Stops emitting; the live particles run out.
    void stop();
    // Removes every live particle at once; playing goes on.
    void clear();
    bool isPlaying() const { return playing_; }
    // Seconds into the current cycle.
    float time() const { return time_; }
    int particleCount() const { return int(ages_.size()); }
    const std::vector<float>& particleAges() const { return ages_; }

    void awake() override;
    void update() override;
    std::string typeName() const override { return "ParticleSystem"; }
    // Registers the type with its template fields.
    static void registerType(ComponentRegistry& registry);

  private:
    void step(float dt);

    bool playing_ = false;
    float time_ = 0;
    double emitCarry_ = 0;
    std::vector<float> ages_;
};

}  // namespace engine
