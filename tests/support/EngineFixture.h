#pragma once
// A test fixture with a fresh engine scene, a manual clock and a log capture.
// SetUp and TearDown reset the engine, which also empties both buses, starts every model over
// and puts the request context back, so each test starts as a fresh process does and the
// tests run in any order.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>

#include "engine/Engine.h"
#include "engine/Log.h"

class EngineFixture : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Advances the manual clock by `seconds`, in frames of one fixed step.
    void advance(double seconds) { engine::Engine::instance().advance(seconds); }
    engine::Engine& eng() { return engine::Engine::instance(); }
    // Runs frames of `frameLength` game seconds (0: the clock stands still) until `done`
    // holds, waiting on the network between frames; gives up after `bound` of wall time.
    // For tests whose outcome arrives over real sockets.
    bool runUntil(const std::function<bool()>& done,
                  std::chrono::milliseconds bound = std::chrono::seconds(10), double frameLength = 0);

    engine::log::Capture log;
};

// A temporary folder removed when the object goes.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};
