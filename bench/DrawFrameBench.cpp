// One frame of a busy screen: 300 images (sprites, tints, fills, a few turned) and 100 text
// lines on the game's 1080 × 1920 screen, drawn and shown, beside a frame that only clears
// and shows the screen, in the same run. Prints the ratio of the two and the frame's time
// against the 16.7 ms of a 60 Hz frame. Uses the window when there is a desktop (drawn at the
// window's size, as the game draws it), else SDL's software renderer offscreen; and the same
// frame drawn at the screen's own size, as a screenshot is.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "DrawSetup.h"
#include "RatioReporter.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

using engine::GameObject;
using namespace engine::ui;

namespace {

constexpr int kWidth = 1080, kHeight = 1920;

DrawSetup& setup() {
    return DrawSetup::get(kWidth, kHeight);
}

void buildScene() {
    auto& eng = engine::Engine::instance();
    eng.reset();
    eng.setScreenSize(kWidth, kHeight);
    auto root = GameObject::create("Screen");
    root->transform().anchorMin = {0, 0};
    root->transform().anchorMax = {1, 1};
    root->transform().sizeDelta = {0, 0};
    root->addComponent<Canvas>();
    auto bg = GameObject::create("bg", root.get());
    bg->transform().anchorMin = {0, 0};
    bg->transform().anchorMax = {1, 1};
    bg->transform().sizeDelta = {0, 0};
    bg->addComponent<Image>()->setSprite(Sprite::load("Image/ui/bg_main"));
    const char* sprites[] = {"Image/slotitems/item1",    "Image/slotitems/item4", "Image/rewarditem/coin",
                             "Image/slotbuildings/3/c5", "Image/ui/button_green", nullptr};
    for (int i = 0; i < 299; ++i) {
        auto o = GameObject::create("img" + std::to_string(i), root.get());
        o->transform().sizeDelta = {120, 120};
        o->transform().anchoredPosition = {float((i * 97) % 1000) - 500, float((i * 61) % 1800) - 900};
        auto img = o->addComponent<Image>();
        img->setSprite(sprites[i % 6] ? Sprite::load(sprites[i % 6]) : nullptr);
        if (i % 7 == 0) img->setColor({1, 0.8f, 0.6f, 0.9f});
        if (i % 11 == 0) o->transform().localEulerAngles.z = 15;
        if (i % 13 == 0) {
            img->setType(ImageType::Filled);
            img->setFillMethod(i % 2 ? FillMethod::Radial360 : FillMethod::Horizontal);
            img->setFillAmount(0.6f);
        }
    }
    for (int i = 0; i < 100; ++i) {
        auto o = GameObject::create("txt" + std::to_string(i), root.get());
        o->transform().sizeDelta = {400, 50};
        o->transform().anchoredPosition = {float((i * 131) % 700) - 350, float((i * 37) % 1800) - 900};
        auto t = o->addComponent<Text>();
        t->setFontSize(32);
        t->setText(i % 2 ? "金币 " + std::to_string(1000 + i * 37)
                         : "每日签到 第" + std::to_string(i % 7 + 1) + "天");
        t->setColor({1, 1, 1, 1});
    }
}

void BM_ClearOnly(benchmark::State& state) {
    auto& s = setup();
    engine::Engine::instance().reset();
    for (auto _ : state) s.clearOnlyFrame();
}
BENCHMARK(BM_ClearOnly)->Unit(benchmark::kMillisecond);

void BM_DrawBusyScreen(benchmark::State& state) {
    auto& s = setup();
    buildScene();
    s.drawer->draw({0, 0, 0, 1}, s.screen->beginFrame());  // textures loaded before timing
    for (auto _ : state) {
        s.drawer->draw({0, 0, 0, 1}, s.screen->beginFrame());
        s.screen->present();
        SDL_RenderFlush(s.screen->renderer());
    }
    state.counters["images"] = double(s.drawer->lastFrame().images);
    state.counters["texts"] = double(s.drawer->lastFrame().texts);
}
BENCHMARK(BM_DrawBusyScreen)->Unit(benchmark::kMillisecond);

// The same frame drawn at the screen's own size into a texture (what a screenshot draws; in
// a window every frame is drawn at the window's size instead), not shown.
void BM_DrawBusyScreenAtScreenSize(benchmark::State& state) {
    auto& s = setup();
    buildScene();
    s.drawer->draw({0, 0, 0, 1}, s.screen->beginShot());
    for (auto _ : state) {
        s.drawer->draw({0, 0, 0, 1}, s.screen->beginShot());
        SDL_RenderFlush(s.screen->renderer());
    }
}
BENCHMARK(BM_DrawBusyScreenAtScreenSize)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    std::printf("drawing with %s\n", setup().describe(kWidth, kHeight).c_str());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (auto r = reporter.ratio("BM_DrawBusyScreen", "BM_ClearOnly"))
        std::printf(
            "busy screen / clear only: %.2fx; a busy frame takes %.2f ms of the 16.7 ms of a 60 Hz frame\n",
            *r, reporter.times["BM_DrawBusyScreen"]);
    if (auto r = reporter.ratio("BM_DrawBusyScreenAtScreenSize", "BM_ClearOnly"))
        std::printf("drawn at the screen's own size / clear only: %.2fx (%.2f ms)\n", *r,
                    reporter.times["BM_DrawBusyScreenAtScreenSize"]);
    Text::setMeasure({});
    engine::Engine::instance().reset();
    return 0;
}
