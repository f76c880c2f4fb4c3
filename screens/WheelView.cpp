#include "screens/WheelView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "ads/HotAdTools.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "framework/CommonsFunc.h"
#include "framework/ModuleManager.h"

namespace {
// The wheel's rotation about z as the scene shows it: its own and its parents', in [0, 360).
float worldAngle(const engine::GameObject& object) {
    float z = 0;
    for (const engine::GameObject* o = &object; o; o = o->parent()) z += o->transform().localEulerAngles.z;
    z = std::fmod(z, 360.f);
    return z < 0 ? z + 360 : z;
}
}  // namespace

WheelView::WheelView() {
    bindChild("bg/wheel_run", wheel_run);
}

void WheelView::Init() {
    BaseView::Init();
    AddEventListener("CLICK_TO_CLOSE_WHEEL_VIEW", Listener::of(this, &WheelView::onClose));
    AddEventListener("CLICK_TO_RUN_WHEEL", Listener::of(this, &WheelView::onRun));
    AddEventListener("close_reward_ad", Listener::of(this, &WheelView::onRewardAdClosed));
}

void WheelView::onClose(const EventValue&) {
    ModuleManager::CLoseModule(WinEnum::Game_Wheel_View);
}

void WheelView::onRun(const EventValue&) {
    // The game's own reward request always names user 1.
    HotAdTools::showRewardAd(1);
}

// A video closed during a turn is passed over: startToRun keeps one turn at a time.
void WheelView::onRewardAdClosed(const EventValue&) {
    startToRun();
}

void WheelView::startToRun() {
    if (isRun) return;
    isRun = true;
    isIncSpeed = true;
    curr_angle = worldAngle(*wheel_run.get());
    all_time = 2;
    fpsIncrementSpeed = 1;
    isSpeedDownFinish = false;
    const int index = CommonsFunc::Range(0, kSectors - 1);
    endAngle = kSectorAngle * float(index);
    engine::log::error("result_index========" + std::to_string(index));
}

void WheelView::setResult(int result_index) {
    endAngle = kSectorAngle * float(result_index);
}

void WheelView::FixedUpdate() {
    advanceMotion(float(engine::Engine::kFixedStep));
}

void WheelView::advanceMotion(float dt) {
    if (!isRun) {
        pendingStep_ = 0;
        return;
    }
    pendingStep_ += dt;
    if (pendingStep_ < kMinMotionStep) return;
    const float step = pendingStep_;
    pendingStep_ = 0;
    stepMotion(step);
}

void WheelView::turnBy(float s) {
    curr_angle += s;
    if (auto wheel = wheel_run.lock()) wheel->transform().localEulerAngles = {0, 0, curr_angle};
}

void WheelView::stepMotion(float dt) {
    if (!isRun) return;
    all_time -= dt;
    // Speed-up: from 1 degree per step by the factor (1 + 2 dt) a step, held at 15.
    if (isIncSpeed) {
        if (fpsIncrementSpeed <= 15) {
            fpsIncrementSpeed += 2 * dt * fpsIncrementSpeed;
            engine::log::info("fpsIncrementSpeed " + std::to_string(fpsIncrementSpeed));
        } else {
            fpsIncrementSpeed = 15;
        }
        turnBy(fpsIncrementSpeed);
    }
    if (all_time <= 0 && isIncSpeed) isIncSpeed = false;
    if (isIncSpeed) return;

    // Slow-down by the factor (1 - 0.5 dt) a step; below 5 degrees a step it also loses dt a
    // step, is held at 1 outside the window of 20 degrees that ends 20 degrees before the
    // target, and inside it falls to the crawl of 0.35.
    float s = fpsIncrementSpeed;
    if (!isSpeedDownFinish) {
        s = s - 0.5f * dt * s;
        fpsIncrementSpeed = s;
    }
    if (s >= 5) {
        turnBy(s);
    } else {
        fpsIncrementSpeed = s - dt;
        const float probe = reduceAngle(curr_angle + 30);
        if (angularDistance(probe, endAngle) < 10) {
            if (fpsIncrementSpeed > 0.35f) fpsIncrementSpeed -= dt;
            if (fpsIncrementSpeed < 0.35f) {
                isSpeedDownFinish = true;
                fpsIncrementSpeed = 0.35f;
            }
        } else if (fpsIncrementSpeed < 1 && fpsIncrementSpeed != 0.35f) {
            fpsIncrementSpeed = 1;
        }
        turnBy(fpsIncrementSpeed);
    }
    // Done: the wheel stays where it stopped, and that is all.
    if (isSpeedDownFinish && angularDistance(reduceAngle(curr_angle), endAngle) <= 3) isRun = false;
}

float WheelView::reduceAngle(float a) {
    return std::fmod(a, 360.f);
}

float WheelView::angularDistance(float a, float b) {
    float d = std::fmod(std::fabs(a - b), 360.f);
    return std::min(d, 360 - d);
}
