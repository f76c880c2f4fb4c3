/*
 * Resets the shared engine around each test and lets tests alternate network waits with frames
 * until a condition holds.
 */
#include "EngineFixture.h"

#include <random>

#include "engine/http/HttpTransport.h"

void EngineFixture::SetUp() {
    engine::Engine::instance().reset();
    engine::Engine::instance().setScreenSize(1080, 1920);
}

void EngineFixture::TearDown() {
    engine::Engine::instance().reset();
}

bool EngineFixture::runUntil(const std::function<bool()>& done, std::chrono::milliseconds bound,
                             double frameLength) {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        // Waits up to 20 ms so the loop does not spin; the bound can be overrun by about that plus
        // a frame.
        engine::HttpTransport::instance().wait(std::chrono::milliseconds(20));
        eng().runFrame(frameLength);
    }
    return true;
}

TempDir::TempDir() {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() /
            ("reelcity-test-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    // The error_code overload reports a failed removal without throwing from the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}
