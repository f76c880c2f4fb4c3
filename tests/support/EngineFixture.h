#pragma once
// A test fixture with a fresh engine scene, a manual clock and a log capture.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Engine.h"
#include "engine/Log.h"

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Advances the manual clock by `seconds`, in frames of one fixed step.
    void advance(double seconds) { engine::Engine::instance().advance(seconds); }
    engine::Engine& eng() { return engine::Engine::instance(); }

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
