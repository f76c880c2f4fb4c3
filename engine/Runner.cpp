/*
 * Drives the engine at up to about 60 frames a second, giving each frame the time measured since
 * the previous one on a clock that never goes backwards.
 */
#include "engine/Runner.h"

#include <chrono>
#include <thread>

#include "engine/Engine.h"

namespace engine {

void runRealTime(double runSeconds) {
    using clock = std::chrono::steady_clock;
    auto& eng = Engine::instance();
    const auto begin = clock::now();
    auto last = begin;
    const auto frame = std::chrono::microseconds(16667);
    while (!eng.quitRequested()) {
        auto now = clock::now();
        double elapsed = std::chrono::duration<double>(now - begin).count();
        // Leaves before `last` moves, so the final frame below receives this slice.
        if (runSeconds > 0 && elapsed >= runSeconds) break;
        double dt = std::chrono::duration<double>(now - last).count();
        last = now;
        eng.runFrame(dt);
        // Counted from the start of the pass: a frame that took 5 ms sleeps about 11.7 ms, an
        // overlong one not at all.
        auto next = now + frame;
        if (runSeconds > 0) {
            auto end = begin +
                       std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(runSeconds));
            if (next > end) next = end;
        }
        std::this_thread::sleep_until(next);
    }
    // Account for the last slice so that a run of S seconds covers S seconds of game time.
    auto now = clock::now();
    double dt = std::chrono::duration<double>(now - last).count();
    if (dt > 0 && !eng.quitRequested()) eng.runFrame(dt);
}

}  // namespace engine
