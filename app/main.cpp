/*
 * Takes the program from its arguments to its exit code: the command line is parsed, the disk
 * folders opened, the SDL platform started, the scene built and the engine run. Bad arguments or
 * folders return 2 before the platform starts. After the run, 1 means that the platform's finish()
 * returned false; help and a normal end give 0.
 */
#include <cstdio>
#include <iostream>

#include "app/CommandLine.h"
#include "app/StartScene.h"
#include "core/GameEnv.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Runner.h"
#include "engine/sdl/SdlPlatform.h"

namespace {
// One line at exit, so that a run can be checked from its output.
void logRunSummary() {
    auto& eng = engine::Engine::instance();
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.2f", eng.time());
    // Zero when there is no GameEnv instance, so the summary can still be logged.
    const uint64_t ticks = GameEnv::instance ? GameEnv::instance->fixedUpdateCount() : 0;
    engine::log::info(std::string("stopped after ") + seconds +
                      " s of game time: " + std::to_string(eng.fixedStepCount()) +
                      " fixed steps, GAME_FixedUpdate raised " + std::to_string(ticks) + " times");
}
}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto cl = parseCommandLine(args, error);
    if (!cl) {
        std::cerr << "reelcity: " << error << "\n" << usageText();
        return 2;
    }
    // Answered before the folders are opened, so the usage text prints even without assets.
    if (cl->help) {
        std::cout << usageText();
        return 0;
    }
    // Before any window: a start without its assets, or one that cannot know the player, ends here.
    if (!openStartFolders(cl->settings, error)) {
        std::cerr << "reelcity: " << error << "\n";
        return 2;
    }
    engine::sdl::SdlPlatform::Options display;
    display.width = cl->settings.screen_width;
    display.height = cl->settings.screen_height;
    display.headless = cl->settings.headless;
    display.windowScale = cl->windowScale;
    display.screenshot = cl->screenshot;
    auto platform = engine::sdl::SdlPlatform::start(display);
    buildStartScene(cl->settings);
    engine::runRealTime(cl->settings.run_seconds);
    const bool shot = platform->finish();
    logRunSummary();
    // The result of finish() is already held in shot, since platform is null from here on.
    platform.reset();
    return shot ? 0 : 1;
}
