// The busiest frame of the game: the main window loaded with its three reels scrolling, the
// top bar, the gold count-up and a large gold effect's tweens alive; on the 1080 × 1920
// screen. Timed headless (the engine's frame alone: fixed step, tweens, timers) beside an
// empty engine frame, and drawn with the SDL renderer beside a frame that only clears and
// shows the screen, each pair in the same run. Prints the update's share of a 60 Hz frame's
// 1 % budget (0.167 ms) and the drawing's ratio and share of its 16.7 ms.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "DrawSetup.h"
#include "RatioReporter.h"
#include "app/StartScene.h"
#include "core/GameEventManager.h"
#include "engine/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "framework/ModelHelper.h"
#include "framework/ModuleHelper.h"
#include "framework/ModuleManager.h"
#include "models/GameSysModel.h"
#include "models/UserModel.h"
#include "models/UserSlotModel.h"
#include "screens/MainView.h"

namespace {

constexpr int kWidth = 1080, kHeight = 1920;
constexpr double kStep = engine::Engine::kFixedStep;
// A new payout and count-up this often, so that their tweens never run out.
constexpr int kFramesPerPayout = 100;

DrawSetup& drawing() {
    return DrawSetup::get(kWidth, kHeight);
}

// A payout of a million gold: the large effect, the plaque's text, the top bar's count-up.
void payout() {
    UserSlotModel::getInstance().data.last_reward_gold = 1200000;
    UserModel::getInstance().data.gold += 1234567;
    GameEventManager::DispatchEvent("SHOW_SLOT_RESULT_FINISH");
}

// The game as it stands after a login, the main window open, its reels set running for
// longer than any run of the benchmark, and a first payout.
std::shared_ptr<MainView> buildBusyGame() {
    auto& eng = engine::Engine::instance();
    eng.reset();
    eng.setScreenSize(kWidth, kHeight);
    buildGameScene();
    ModuleHelper::getInstance().initModule();
    ModelHelper::getInstance().initModeListen();
    UserModel::getInstance().data.user_id = 1;
    UserModel::getInstance().data.gold = 10000;
    UserModel::getInstance().data.daily_time_key = GameSysModel::getInstance().getTimeKey("day");
    UserSlotModel::getInstance().data.user_spins = 50;
    UserSlotModel::getInstance().data.last_result = "[1,2,3,4,5,6,1,2,3]";
    GameSysModel::getInstance().PauseServerUpdate();  // no server behind this run

    auto view = ModuleManager::Open<MainView>(WinEnum::Game_Main_View);
    if (!view) return nullptr;
    const std::vector<int32_t> result = UserSlotModel::getInstance().data.LastResult();
    for (size_t c = 0; c < view->slotCols.size(); ++c)
        if (view->slotCols[c]) view->slotCols[c]->startRun(1e6f, int32_t(c) + 1, result);
    payout();
    eng.advance(0.5);  // the pop-ins and the first frames of everything
    return view;
}

void keepBusy(benchmark::State& state, int frame) {
    if (frame % kFramesPerPayout != 0) return;
    state.PauseTiming();
    payout();
    state.ResumeTiming();
}

void BM_EmptyEngineFrame(benchmark::State& state) {
    auto& eng = engine::Engine::instance();
    eng.reset();
    for (auto _ : state) eng.runFrame(kStep);
}
BENCHMARK(BM_EmptyEngineFrame);

void BM_BusiestFrameUpdate(benchmark::State& state) {
    auto view = buildBusyGame();
    if (!view) {
        state.SkipWithError("the main window did not open");
        return;
    }
    int frame = 0;
    for (auto _ : state) {
        keepBusy(state, ++frame);
        engine::Engine::instance().runFrame(kStep);
    }
    state.counters["tweens"] = double(engine::tween::activeCount());
    state.counters["reels_running"] = double(view->slotCols.at(2)->isRuning);
}
BENCHMARK(BM_BusiestFrameUpdate);

void BM_ClearOnly(benchmark::State& state) {
    auto& d = drawing();
    engine::Engine::instance().reset();
    for (auto _ : state) d.clearOnlyFrame();
}
BENCHMARK(BM_ClearOnly)->Unit(benchmark::kMillisecond);

void BM_BusiestFrameDrawn(benchmark::State& state) {
    auto& d = drawing();
    auto view = buildBusyGame();
    if (!view) {
        state.SkipWithError("the main window did not open");
        return;
    }
    d.drawer->draw({0, 0, 0, 1}, d.screen->beginFrame());  // textures loaded before timing
    int frame = 0;
    for (auto _ : state) {
        keepBusy(state, ++frame);
        engine::Engine::instance().runFrame(kStep);
        d.drawer->draw({0, 0, 0, 1}, d.screen->beginFrame());
        d.screen->present();
        SDL_RenderFlush(d.screen->renderer());
    }
    state.counters["images"] = double(d.drawer->lastFrame().images);
    state.counters["texts"] = double(d.drawer->lastFrame().texts);
}
BENCHMARK(BM_BusiestFrameDrawn)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    std::printf("drawing with %s\n", drawing().describe(kWidth, kHeight).c_str());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (auto r = reporter.ratio("BM_BusiestFrameUpdate", "BM_EmptyEngineFrame")) {
        const double ms = reporter.times["BM_BusiestFrameUpdate"] / 1e6;
        std::printf(
            "busiest frame's update / empty engine frame: %.1fx; %.4f ms, %.2f %% of a 60 Hz frame "
            "(budget 1 %%, 0.167 ms)\n",
            *r, ms, ms / 16.667 * 100);
    }
    if (auto r = reporter.ratio("BM_BusiestFrameDrawn", "BM_ClearOnly"))
        std::printf("busiest frame drawn / clear only: %.2fx; %.2f ms, %.0f %% of a 60 Hz frame\n", *r,
                    reporter.times["BM_BusiestFrameDrawn"],
                    reporter.times["BM_BusiestFrameDrawn"] / 16.667 * 100);
    engine::ui::Text::setMeasure({});
    engine::Engine::instance().reset();
    return 0;
}
