#pragma once
// An engine fixture with the ad SDK stand-in initialised. pump() runs frames and, after
// each, waits for the stand-in's worker thread, so that what the worker posted to the main
// thread runs in the next frame; no test waits on wall time.
#include <thread>

#include "EngineFixture.h"
#include "engine/ads/AdSdk.h"

class AdFixture : public EngineFixture {
  protected:
    void SetUp() override;

    engine::ads::AdSdk& sdk() { return engine::ads::AdSdk::instance(); }
    // Runs `seconds` of game time in frames of one fixed step, then settles.
    void pump(double seconds);
    // Lets the worker finish and runs still frames until what it posted has run.
    void settle();

    const std::thread::id mainThread = std::this_thread::get_id();
};
