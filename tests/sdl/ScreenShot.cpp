/*
 * Turns a scene into a Picture by way of a PNG file. startHeadless sizes the engine's screen and
 * the platform alike; take saves through that platform and loads the file back.
 */
#include "ScreenShot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "EngineFixture.h"
#include "engine/Engine.h"

namespace {

std::filesystem::path shotFolder() {
    // An empty value counts as unset. The variable is read at each call, so a test can set it
    // between shots.
    if (const char* dir = std::getenv("REELCITY_SCREENS_DIR"); dir && *dir) return dir;
    static TempDir scratch;  // removed when the program ends
    return scratch.path();
}

}  // namespace

std::unique_ptr<engine::sdl::SdlPlatform> ScreenShot::startHeadless(int width, int height) {
    engine::Engine::instance().setScreenSize(width, height);
    engine::sdl::SdlPlatform::Options o;
    o.width = width;
    o.height = height;
    o.headless = true;
    o.sound = false;
    return engine::sdl::SdlPlatform::start(o);
}

Picture ScreenShot::take(engine::sdl::SdlPlatform& platform, const std::string& name) {
    const auto file = shotFolder() / (name + ".png");
    std::filesystem::create_directories(file.parent_path());
    std::string why;
    if (!platform.saveScreenshot(file, why)) {
        ADD_FAILURE() << "screenshot " << file << " not written: " << why;
        return {};
    }
    return Picture::load(file);
}
