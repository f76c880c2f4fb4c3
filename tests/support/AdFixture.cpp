#include "AdFixture.h"

#include <cmath>

void AdFixture::SetUp() {
    EngineFixture::SetUp();
    sdk().init("5123456");
}

void AdFixture::pump(double seconds) {
    const long frames = std::lround(seconds / engine::Engine::kFixedStep);
    for (long i = 0; i < frames; ++i) {
        eng().runFrame(engine::Engine::kFixedStep);
        sdk().waitIdle();
    }
    settle();
}

void AdFixture::settle() {
    // Each still frame runs what the worker posted; a show asked for there is delivered in
    // the frame after. A few frames cover every such chain the tests build.
    for (int i = 0; i < 4; ++i) {
        sdk().waitIdle();
        eng().runFrame(0);
    }
    sdk().waitIdle();
}
