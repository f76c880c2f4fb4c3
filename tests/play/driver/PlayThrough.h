#pragma once
// The game played from a fresh install, step by step, as a player plays it: each step opens
// a window through the windows before it (only clicks and typing), checks what the player
// sees there, and leaves the game ready for the next step. The play-through test runs the
// steps in order; the start-up benchmark runs them to measure the memory a played game
// takes.
//
// Adding a step: a function of a few lines on the driver (PlayDriver.h), one row in steps().
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "PlayDriver.h"

namespace standin {
class Server;
}

struct PlayContext {
    PlayContext(PlayDriver& play, standin::Server* server) : play(play), server(server) {}

    PlayDriver& play;
    // The stand-in the client plays against, when it runs in this process: what the windows
    // show is checked against its players. Null: not checked (the benchmark's client).
    standin::Server* server = nullptr;
    // Where the steps keep their pictures (<name>.png); empty: none kept.
    std::filesystem::path picturesDir;

    // Writes the screen as the picture `name`, when pictures are kept.
    void picture(const std::string& name);
};

struct PlayStep {
    std::string name;
    std::function<bool(PlayContext&)> run;
    // The windows the step goes through beyond the login, main, check-in, wheel and ranking
    // windows; a build whose window table lacks one cannot play the step.
    std::vector<WinEnum> needs;
};

// The first window the step needs that this build has no row for ("" when it has them all).
std::string missingWindow(const PlayStep& step);

// The driver's options for a play against `server`: the debug switch off, as in a release,
// so that the main window asks for the real name, when this build has the real-name form
// (with the switch off and no form, the main window's entry checks stop at the missing form).
PlayDriver::Options playOptions(const std::string& server, const std::filesystem::path& dataDir);

// Every step, in the order a player meets them.
const std::vector<PlayStep>& playSteps();

// A stand-in server for a play: in this process, on a free loopback port, its draws seeded
// so that a play-through meets the same spins every time; its request lines go to `log`
// (none: dropped).
inline constexpr uint32_t kPlaySeed = 7;
std::unique_ptr<standin::Server> startPlayServer(std::string& error, uint32_t seed = kPlaySeed,
                                                 std::function<void(const std::string&)> log = {});

// Runs the steps in order until one fails, passing over those whose windows this build
// lacks (logged); the number of steps that passed.
size_t runPlaySteps(PlayContext& context);
