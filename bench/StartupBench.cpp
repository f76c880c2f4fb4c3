// What a player feels first: how long the client takes, from the moment it is started, to
// the first frame in which the login button takes a click, windowed (under Xvfb when there
// is no desktop) against the stand-in on loopback; beside an empty SDL window's first frame,
// started the same way (the same program file, spawned the same way) in the same run. And
// the client's resident memory after the play-through (tests/play/driver/PlayThrough.h:
// the steps it has today) beside the empty window's.
//
// Each measured program is a child process of this one (this program again, with a --child
// flag); the stand-in runs in this process, so its memory is not the client's. Times are
// taken on the system's monotonic clock by the parent before it spawns the child and by the
// child at its frame.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "EngineFixture.h"
#include "PlayThrough.h"
#include "RatioReporter.h"
#include "core/GameEventManager.h"
#include "engine/window/WindowManager.h"
#include "standin/Server.h"

namespace {

constexpr double kWindowScale = 0.5;  // the client's window and the empty one: 540 × 960
constexpr int kScreenW = 1080, kScreenH = 1920;

int64_t monotonicNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The resident memory of this process, in KiB (VmRSS).
int64_t residentKiB() {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stoll(line.substr(6));
    return -1;
}

void say(const std::string& key, int64_t value) {
    std::printf("%s %lld\n", key.c_str(), static_cast<long long>(value));
    std::fflush(stdout);
}

// --- the children --------------------------------------------------------------------------

// An empty window, made as the client makes its own: its first frame shown, then a second of
// frames before its memory is read (the client, too, has a second of frames at the main
// window after the play-through before its memory is read).
int emptyWindowChild() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 3;
    SDL_Window* w =
        SDL_CreateWindow("empty", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         int(kScreenW * kWindowScale), int(kScreenH * kWindowScale), SDL_WINDOW_RESIZABLE);
    if (!w) return 3;
    SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_TARGETTEXTURE);
    if (!r) r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
    if (!r) return 3;
    SDL_SetRenderDrawColor(r, 15, 18, 26, 255);
    SDL_RenderClear(r);
    SDL_RenderPresent(r);
    say("frame", monotonicNs());
    for (int i = 0; i < 60; ++i) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        SDL_RenderClear(r);
        SDL_RenderPresent(r);
        SDL_Delay(16);
    }
    say("rss", residentKiB());
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(w);
    return 0;
}

// The client, started as main() starts it; reports when the version reply was handled, the
// first frame in which the login button takes a click, and, when asked to play, its memory
// after the play-through.
int clientChild(const std::string& server, const std::string& dataDir, bool playThrough) {
    PlayDriver play;
    PlayDriver::Options options = playOptions(server, dataDir);
    options.windowScale = kWindowScale;
    if (!play.start(options)) {
        std::fprintf(stderr, "%s", play.report().c_str());
        return 3;
    }
    std::optional<int64_t> versionAt;
    Subscription version = GameEventManager::subscribe(
        "UPDATE_VERSION_CONFIG_FINISH",
        {engine::Owner::none(), [&](const EventValue&) { versionAt = monotonicNs(); }});
    const bool interactive = play.waitUntil(
        [&] {
            auto window = engine::WindowManager::instance().get(int(WinEnum::Game_Login_View));
            engine::GameObject* b =
                window && window->root() ? window->root()->find("bottom/btn_login") : nullptr;
            return b && play.reachable(*b);
        },
        30, "the login button");
    const int64_t at = monotonicNs();
    if (!interactive) {
        std::fprintf(stderr, "%s", play.report().c_str());
        return 4;
    }
    say("version", versionAt.value_or(-1));
    say("rss_login", residentKiB());
    say("interactive", at);
    if (!playThrough) return 0;
    PlayContext context{play, nullptr};
    const size_t steps = runPlaySteps(context);
    say("steps", int64_t(steps));
    say("of", int64_t(playSteps().size()));
    // Back at the main window, a second of frames before the memory is read, as the empty
    // window has.
    play.idle(1.0);
    say("rss", residentKiB());
    if (steps != playSteps().size()) std::fprintf(stderr, "%s", play.report().c_str());
    return 0;
}

// --- the parent ----------------------------------------------------------------------------

std::string self;
std::unique_ptr<standin::Server> server;

struct ChildRun {
    int64_t spawnedAt = 0;
    std::map<std::string, int64_t> said;
    std::string failure;
};

ChildRun runChild(const std::vector<std::string>& args) {
    ChildRun run;
    run.spawnedAt = monotonicNs();
    ChildProcess child(self, args);
    while (auto line = child.readLine(std::chrono::seconds(120))) {
        char key[32];
        long long value = 0;
        if (std::sscanf(line->c_str(), "%31s %lld", key, &value) == 2) run.said[key] = value;
    }
    auto code = child.wait(std::chrono::seconds(30));
    if (!code || *code != 0)
        run.failure = "the child " + args.front() + " failed (" + (code ? std::to_string(*code) : "hung") +
                      "): " + child.errors().substr(0, 2000);
    return run;
}

double msSince(const ChildRun& run, const std::string& key) {
    return double(run.said.at(key) - run.spawnedAt) / 1e6;
}

// Figures kept across the benchmarks for the summary.
double emptyRssKiB = 0, clientRssKiB = 0, loginRssKiB = 0, afterVersionMs = 0;
int64_t stepsPlayed = 0, stepsAll = 0;

void BM_EmptyWindowFirstFrame(benchmark::State& state) {
    double rss = 0;
    for (auto _ : state) {
        ChildRun run = runChild({"--child-empty"});
        if (!run.failure.empty() || !run.said.count("frame")) {
            state.SkipWithError(run.failure.empty() ? "no frame reported" : run.failure.c_str());
            return;
        }
        state.SetIterationTime(msSince(run, "frame") / 1e3);
        rss += double(run.said["rss"]);
    }
    emptyRssKiB = rss / double(state.iterations());
    state.counters["rss_MiB"] = emptyRssKiB / 1024;
}
BENCHMARK(BM_EmptyWindowFirstFrame)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_ClientInteractiveLogin(benchmark::State& state) {
    double afterVersion = 0, rss = 0;
    for (auto _ : state) {
        TempDir data;  // a fresh install each time
        ChildRun run = runChild({"--child-client", server->baseUrl(), data.path().string(), "login"});
        if (!run.failure.empty() || !run.said.count("interactive")) {
            state.SkipWithError(run.failure.empty() ? "no interactive frame reported" : run.failure.c_str());
            return;
        }
        state.SetIterationTime(msSince(run, "interactive") / 1e3);
        afterVersion += double(run.said["interactive"] - run.said["version"]) / 1e6;
        rss += double(run.said["rss_login"]);
    }
    afterVersionMs = afterVersion / double(state.iterations());
    loginRssKiB = rss / double(state.iterations());
    state.counters["after_version_reply_ms"] = afterVersionMs;
    state.counters["rss_MiB"] = loginRssKiB / 1024;
}
BENCHMARK(BM_ClientInteractiveLogin)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_ClientAfterPlayThrough(benchmark::State& state) {
    for (auto _ : state) {
        TempDir data;
        ChildRun run = runChild({"--child-client", server->baseUrl(), data.path().string(), "play"});
        if (!run.failure.empty() || !run.said.count("rss")) {
            state.SkipWithError(run.failure.empty() ? "no memory reported" : run.failure.c_str());
            return;
        }
        state.SetIterationTime(msSince(run, "interactive") / 1e3);
        clientRssKiB = double(run.said["rss"]);
        stepsPlayed = run.said["steps"];
        stepsAll = run.said["of"];
    }
    state.counters["rss_MiB"] = clientRssKiB / 1024;
    state.counters["steps"] = double(stepsPlayed);
}
BENCHMARK(BM_ClientAfterPlayThrough)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "--child-empty") == 0) return emptyWindowChild();
    if (argc >= 5 && std::strcmp(argv[1], "--child-client") == 0)
        return clientChild(argv[2], argv[3], std::strcmp(argv[4], "play") == 0);

    self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string error;
    server = startPlayServer(error);
    if (!server) {
        std::fprintf(stderr, "startup bench: %s\n", error.c_str());
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (auto ratio = reporter.ratio("BM_ClientInteractiveLogin", "BM_EmptyWindowFirstFrame")) {
        const double client = reporter.times["BM_ClientInteractiveLogin"];
        const double empty = reporter.times["BM_EmptyWindowFirstFrame"];
        std::printf(
            "start-up: the login button takes a click %.0f ms after the start (%.1f x an empty SDL "
            "window's first frame, %.0f ms); %.0f ms after the version reply (goal: at most 150 ms after the "
            "0.5 s bar fill and the version reply)\n",
            client, *ratio, empty, afterVersionMs);
    }
    if (clientRssKiB > 0 && emptyRssKiB > 0)
        std::printf(
            "memory after the play-through (%lld of %lld steps): %.1f MiB resident, %.2f x the empty "
            "window's %.1f MiB, %.1f MiB above it (goal: at most 40 MB above); at the login window %.1f "
            "MiB\n",
            static_cast<long long>(stepsPlayed), static_cast<long long>(stepsAll), clientRssKiB / 1024,
            clientRssKiB / emptyRssKiB, emptyRssKiB / 1024, (clientRssKiB - emptyRssKiB) / 1024,
            loginRssKiB / 1024);
    benchmark::Shutdown();
    server.reset();
    return 0;
}
