/*
 * Steps particle emitters and a trail through simulated time and compares their counts with what
 * rate, lifetime and movement allow.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/ParticleSystem.h"
#include "engine/TrailRenderer.h"

using engine::GameObject;

class ParticleTest : public EngineFixture {};

TEST_F(ParticleTest, AnEmitterPlaysForItsDurationAndClearEmptiesIt) {
    auto o = GameObject::create("fx");
    auto ps = std::make_shared<engine::ParticleSystem>();
    ps->duration = 1;
    ps->looping = false;
    ps->emissionRate = 10;
    ps->startLifetime = 0.5f;
    // The emitter plays as soon as it is attached, so its settings are made before this.
    o->addComponentInstance(ps);
    EXPECT_TRUE(ps->isPlaying());
    advance(0.3);
    // 0.3 s at 10 per second gives 3, and none has reached its lifetime of 0.5 s.
    EXPECT_EQ(ps->particleCount(), 3);
    ps->clear();
    EXPECT_EQ(ps->particleCount(), 0);
    // Clearing removes the particles but does not stop the emitter.
    EXPECT_TRUE(ps->isPlaying());
    advance(0.8);  // past the end of the one cycle: nothing more is emitted, the rest age out
    EXPECT_FALSE(ps->isPlaying());
    // Longer than the lifetime, so even the last particle emitted has expired.
    advance(0.6);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleTest, ALoopingEmitterKeepsEmittingAndStopLetsParticlesRunOut) {
    auto o = GameObject::create("fx");
    auto ps = o->addComponent<engine::ParticleSystem>();
    ps->duration = 0.5f;
    ps->emissionRate = 10;
    ps->startLifetime = 0.25f;
    advance(2);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_GT(ps->particleCount(), 0);
    // At 10 per second and 0.25 s of life about 2.5 are alive at once, hence at most 3.
    EXPECT_LE(ps->particleCount(), 3);
    ps->stop();
    advance(0.3);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleTest, ATrailCollectsPointsAsItsObjectMovesAndClears) {
    auto o = GameObject::create("trail");
    auto trail = o->addComponent<engine::TrailRenderer>();
    trail->time = 0.1f;
    advance(0.02);
    EXPECT_EQ(trail->positionCount(), 1);
    advance(0.02);
    EXPECT_EQ(trail->positionCount(), 1) << "no movement, no new point";
    for (int i = 1; i <= 3; ++i) {
        o->transform().anchoredPosition.x = float(i * 10);
        advance(0.02);
    }
    // The first point plus one for each of three moves; with 0.1 s of trail time none has aged out
    // yet.
    EXPECT_EQ(trail->positionCount(), 4);
    EXPECT_FLOAT_EQ(trail->points().back().position.x, 540 + 30);
    trail->clear();
    EXPECT_EQ(trail->positionCount(), 0);
}
