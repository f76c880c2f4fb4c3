/*
 * Each frame update() passes the engine's delta time to step(), which ages and removes particles,
 * then emits new ones while playing. play(), stop() and clear() only change the state that step()
 * works from.
 */
#include "engine/ParticleSystem.h"

#include <algorithm>

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"

namespace engine {

void ParticleSystem::play() {
    // Calling this while already playing does not restart the cycle.
    if (!playing_) time_ = 0, emitCarry_ = 0;
    playing_ = true;
}

void ParticleSystem::stop() {
    playing_ = false;
}

void ParticleSystem::clear() {
    ages_.clear();
    emitCarry_ = 0;
}

void ParticleSystem::awake() {
    if (playOnAwake) play();
}

void ParticleSystem::update() {
    step(float(Engine::instance().deltaTime()));
}

void ParticleSystem::step(float dt) {
    if (dt <= 0) return;
    // Ageing comes before the playing check, so live particles still run out after stop().
    for (auto& a : ages_) a += dt;
    ages_.erase(std::remove_if(ages_.begin(), ages_.end(), [&](float a) { return a >= startLifetime; }),
                ages_.end());
    if (!playing_) return;
    float emitTime = dt;
    time_ += dt;
    if (time_ >= duration) {
        if (looping && duration > 0) {
            while (time_ >= duration) time_ -= duration;
        } else {
            // Only the part of the step inside the cycle emits: with duration 5, going from 4.9 to
            // 5.1 leaves about 0.1 s of emission.
            emitTime -= time_ - duration;
            time_ = duration;
            playing_ = false;
        }
    }
    emitCarry_ += double(std::max(0.f, emitTime)) * emissionRate;
    // The tolerance keeps a rate times a whole span of steps from falling short by rounding.
    while (emitCarry_ >= 1 - 1e-6) {
        emitCarry_ -= 1;
        // At the limit the particle is dropped but its carry is spent, so no burst follows when
        // room appears.
        if (int(ages_.size()) < maxParticles) ages_.push_back(0);
    }
}

void ParticleSystem::registerType(ComponentRegistry& r) {
    r.add<ParticleSystem>("ParticleSystem")
        .field("sortingOrder", &ParticleSystem::sortingOrder)
        .field("duration", &ParticleSystem::duration)
        .field("looping", &ParticleSystem::looping)
        .field("playOnAwake", &ParticleSystem::playOnAwake)
        .field("startLifetime", &ParticleSystem::startLifetime)
        .field("emissionRate", &ParticleSystem::emissionRate)
        .field("maxParticles", &ParticleSystem::maxParticles);
}

}  // namespace engine
