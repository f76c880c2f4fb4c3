#include "EngineFixture.h"

#include <random>

void EngineFixture::SetUp() {
    engine::Engine::instance().reset();
    engine::Engine::instance().setScreenSize(1080, 1920);
}

void EngineFixture::TearDown() { engine::Engine::instance().reset(); }

TempDir::TempDir() {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() / ("reelcity-test-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}
