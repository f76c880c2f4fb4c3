#include "screens/WheelView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "ads/HotAdTools.h"
#include "core/NumberText.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "framework/CommonsFunc.h"
#include "framework/GameResourceManager.h"
#include "framework/ModuleManager.h"
#include "models/GameSysModel.h"
#include "models/UserModel.h"
#include "models/UserSlotModel.h"
#include "models/UserWheelModel.h"
#include "models/config/ConfigWheelRewardModel.h"

namespace {
// The wheel's rotation about z as the scene shows it: its own and its parents', in [0, 360).
float worldAngle(const engine::GameObject& object) {
    float z = 0;
    for (const engine::GameObject* o = &object; o; o = o->parent()) z += o->transform().localEulerAngles.z;
    z = std::fmod(z, 360.f);
    return z < 0 ? z + 360 : z;
}

bool startsWith(const std::string& text, const char* prefix) {
    return text.rfind(prefix, 0) == 0;
}
}  // namespace

WheelView::WheelView() {
    bindChild("bg/wheel_run", wheel_run);
    bindChild("bg/prize", prize);
    bindChild("bg/prize/item", prize_item);
    bindChild("bg/prize/Text", prize_text);
    bindChild("bg/time", time_text);
}

void WheelView::Init() {
    BaseView::Init();
    AddEventListener("CLICK_TO_CLOSE_WHEEL_VIEW", Listener::of(this, &WheelView::onClose));
    AddEventListener("CLICK_TO_RUN_WHEEL", Listener::of(this, &WheelView::onRun));
    AddEventListener("close_reward_ad", Listener::of(this, &WheelView::onRewardAdClosed));
    drawFace();
    prize->setActive(false);
    updateCountdown();
}

void WheelView::drawFace() {
    const auto prizes =
        parseRewardItems(ConfigWheelRewardModel::getInstance().data.items.value_or(""), "wheel reward table");
    sectors_.clear();
    for (int i = 0; i < kSectors && !prizes.empty(); ++i)
        sectors_.push_back(prizes[size_t(i) % prizes.size()]);
    for (int i = 0; i < kSectors; ++i) {
        engine::GameObject* sector = wheel_run->find("sector" + std::to_string(i));
        if (!sector) continue;
        sector->setActive(size_t(i) < sectors_.size());
        if (size_t(i) >= sectors_.size()) continue;
        if (auto* item = sector->find("item"))
            showRewardPicture(item->getComponent<engine::ui::Image>().get(),
                              GameResourceManager::getRewardItemSprite(sectors_[size_t(i)].name));
        setChildText(sector, "value", sectors_[size_t(i)].amount);
    }
}

void WheelView::onClose(const EventValue&) {
    ModuleManager::CLoseModule(WinEnum::Game_Wheel_View);
}

void WheelView::onRun(const EventValue&) {
    // The game's own reward request always names user 1.
    HotAdTools::showRewardAd(1);
}

void WheelView::onRewardAdClosed(const EventValue&) {
    if (isRun) {
        // One turn at a time: a video closed during a turn starts nothing and asks for nothing.
        engine::log::info("wheel is turning: this reward video starts no turn");
        return;
    }
    startToRun();
    requestPrize();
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
    prize->setActive(false);
    updateCountdown();
}

void WheelView::setResult(int result_index) {
    endAngle = kSectorAngle * float(result_index);
}

void WheelView::FixedUpdate() {
    advanceMotion(float(engine::Engine::kFixedStep));
    updateCountdown();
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
    if (isSpeedDownFinish && angularDistance(reduceAngle(curr_angle), endAngle) <= 3) {
        isRun = false;
        showPrize();
    }
}

float WheelView::reduceAngle(float a) {
    return std::fmod(a, 360.f);
}

float WheelView::angularDistance(float a, float b) {
    float d = std::fmod(std::fabs(a - b), 360.f);
    return std::min(d, 360 - d);
}

std::vector<int> WheelView::sectorsPaying(const std::vector<RewardItem>& sectors, int64_t goldGain,
                                          int64_t spinsGain) {
    std::vector<int> out;
    for (size_t i = 0; i < sectors.size(); ++i) {
        const auto amount = NumberText::toInt64(sectors[i].amount);
        if (!amount || *amount <= 0) continue;
        const bool gold = startsWith(sectors[i].name, "gold") && *amount == goldGain;
        const bool spins = startsWith(sectors[i].name, "spins") && *amount == spinsGain;
        if (gold || spins) out.push_back(int(i));
    }
    return out;
}

void WheelView::requestPrize() {
    won_.reset();
    goldBefore_ = UserModel::getInstance().data.gold;
    spinsBefore_ = UserSlotModel::getInstance().data.user_spins;
    // Owned by this window: a reply after it closed is dropped.
    UserWheelModel::getInstance().API_wheel(this, [this] { onPrizeReply(); });
}

void WheelView::onPrizeReply() {
    const int64_t goldGain = UserModel::getInstance().data.gold - goldBefore_;
    const int64_t spinsGain = UserSlotModel::getInstance().data.user_spins - spinsBefore_;
    const auto sectors = sectorsPaying(sectors_, goldGain, spinsGain);
    if (!sectors.empty()) {
        const int sector = sectors[size_t(CommonsFunc::Range(0, int(sectors.size()) - 1))];
        won_ = sectors_[size_t(sector)];
        // The wheel stops on what was paid; one that has already stopped stays where it is.
        if (isRun) setResult(sector);
    } else if (goldGain > 0) {
        won_ = RewardItem{"gold", std::to_string(goldGain)};
    } else if (spinsGain > 0) {
        won_ = RewardItem{"spins", std::to_string(spinsGain)};
    } else {
        engine::log::info("wheel reward: nothing was paid");
    }
    if (!isRun) showPrize();
}

void WheelView::showPrize() {
    if (!won_) return;
    showRewardPicture(prize_item.get(), GameResourceManager::getRewardItemSprite(won_->name));
    prize_text->setText("恭喜获得 ×" + won_->amount);
    prize->setActive(true);
    updateCountdown();
}

void WheelView::updateCountdown() {
    engine::ui::Text* text = time_text.get();
    if (!text) return;
    const int64_t next = UserModel::getInstance().data.wheel_next_time;
    const GameSysModel& clock = GameSysModel::getInstance();
    const bool waiting = !isRun && next >= clock.getGameServerTime();
    text->gameObject()->setActive(waiting);
    if (waiting) text->setText("下次免费 " + clock.getTimeSecond(next));
}
