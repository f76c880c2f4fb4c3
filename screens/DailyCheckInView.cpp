#include "screens/DailyCheckInView.h"

#include <string>
#include <vector>

#include "ads/HotAdTools.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "framework/CommonsFunc.h"
#include "framework/GameResourceManager.h"
#include "framework/ModuleHelper.h"
#include "framework/ModuleManager.h"
#include "models/UserModel.h"
#include "models/config/ConfigDailyRewardModel.h"
#include "screens/RewardItems.h"

namespace {
constexpr const char* kNotReachable = "今日已领取";

// The day's marks that are not part of the greyed slot: shown after the grey is set, so
// they keep their own colours.
void showMarks(engine::ui::Image* point, bool signedDay, bool claimable) {
    if (auto* mark = point->gameObject()->find("signed")) {
        mark->setActive(signedDay);
        for (auto& g : mark->getComponentsInChildren<engine::ui::Graphic>()) g->setMaterial(nullptr);
    }
    if (auto* frame = point->gameObject()->find("claim")) frame->setActive(claimable);
}
}  // namespace

DailyCheckInView::DailyCheckInView() {
    bindChild("bg/point1", point1);
    bindChild("bg/point2", point2);
    bindChild("bg/point3", point3);
    bindChild("bg/point4", point4);
    bindChild("bg/point5", point5);
    bindChild("bg/point6", point6);
    bindChild("bg/point7", point7);
    bindChild("bg/btn_close", gmaeButton);
}

void DailyCheckInView::Init() {
    BaseView::Init();
    AddEventListener("CLICK_TO_CLOSE_DAILY_CHECKIN_VIEW", Listener::of(this, &DailyCheckInView::onClose));
    const engine::Ref<engine::ui::Image>* slots[] = {&point1, &point2, &point3, &point4,
                                                     &point5, &point6, &point7};
    for (int32_t day = 1; day <= 7; ++day) points[day] = *slots[day - 1];
    initDailiData();
    updateAll();
    gmaeButton->gameObject()->setActive(false);
    HotAdTools::showBottomAd();
    // Owned by this window: a window closed before the delay is left alone.
    CommonsFunc::animoDelay(kCloseButtonDelay, 0, this, [this] {
        if (auto button = gmaeButton.lock()) button->gameObject()->setActive(true);
    });
    AddEventListener("CLICK_TO_DAILY_REWARD", Listener::of(this, &DailyCheckInView::onDailyReward));
}

void DailyCheckInView::Destroy() {
    // However the window goes, its bottom ad goes with it.
    HotAdTools::closeAllAd();
    BaseView::Destroy();
}

void DailyCheckInView::initDailiData() {
    for (const auto& [id, vo] : ConfigDailyRewardModel::getInstance().confs) {
        auto slot = points.find(vo.keep_day);
        if (slot == points.end()) continue;
        if (auto* point = slot->second.get()) updateDailyPoint(point, vo);
    }
}

void DailyCheckInView::updateDailyPoint(engine::ui::Image* point, const ConfigDailyRewardVo& vo) {
    engine::GameObject* display = point->gameObject()->find("Image");
    if (!display) return;
    const auto items =
        parseRewardItems(vo.items.value_or(""), "daily reward of day " + std::to_string(vo.keep_day));
    if (items.empty()) return;  // the slot keeps what it shows
    // An earlier entry for the same day is drawn over: its copies go and the template's
    // display is back in its own place.
    auto [drawn, first] = drawn_.try_emplace(point);
    if (first) drawn->second.x = display->transform().anchoredPosition.x;
    for (auto& ref : drawn->second.copies)
        if (auto copy = ref.lock()) {
            copy->setActive(false);
            engine::GameObject::destroy(copy.get());
        }
    drawn->second.copies.clear();
    // One display per entry: the template's for the first, copies beside it for the others,
    // each moved left by its seat offset and the group centred on the template's place.
    std::vector<engine::GameObject*> displays{display};
    for (size_t k = 1; k < items.size(); ++k) {
        auto copy = engine::instantiate(display, display->parent());
        displays.push_back(copy.get());
        drawn->second.copies.emplace_back(copy);
    }
    const int n = int(items.size());
    const float x0 = drawn->second.x;
    float mean = 0;
    for (int k = 1; k <= n; ++k) mean += CommonsFunc::middleSeatPoint(k, n, kItemGap) / float(n);
    for (int k = 1; k <= n; ++k) {
        engine::GameObject* d = displays[size_t(k - 1)];
        d->transform().anchoredPosition.x = x0 - CommonsFunc::middleSeatPoint(k, n, kItemGap) + mean;
        showRewardPicture(d->getComponent<engine::ui::Image>().get(),
                          GameResourceManager::loadRewardItem(items[size_t(k - 1)].name));
        setChildText(d, "value", items[size_t(k - 1)].amount);
    }
}

void DailyCheckInView::updateAll() {
    const auto states = UserModel::getInstance().getDailyInfos(std::string(), 0);
    for (const auto& [day, slot] : points) {
        auto state = states.find(day);
        if (state == states.end()) continue;
        engine::ui::Image* point = slot.get();
        if (!point) continue;
        if (state->second == -1)
            setPointStatus(point, false, day, false);
        else if (state->second == 0)
            setPointStatus(point, true, day, true);
        else
            setPointStatus(point, true, day, false);
    }
}

void DailyCheckInView::setPointStatus(engine::ui::Image* point, bool isLight, int32_t index,
                                      bool isAllowCLick) {
    auto button = point->gameObject()->getComponent<GameButton>();
    if (!button) return;
    showMarks(point, false, false);
    if (isLight)
        button->unGray();
    else
        button->setGray();
    button->game_event_param = isAllowCLick ? std::to_string(index) : std::string();
    showMarks(point, !isLight, isAllowCLick);
}

void DailyCheckInView::closeDailyCheckInView() {
    GameEventManager::DispatchEvent("CLOSE_DAILY_VIEW", {});
    updateAll();
}

void DailyCheckInView::onClose(const EventValue&) {
    HotAdTools::closeAllAd();
    ModuleManager::CLoseModule(WinEnum::DailyCheckInView);
}

void DailyCheckInView::onDailyReward(const EventValue& value) {
    if (value.text().empty()) {
        ModuleHelper::ShowAlertWindow(kNotReachable);
        return;
    }
    // No lock: the slot keeps its state until the reply, and a second click sends again.
    UserModel::getInstance().API_DAILY(this, [this] { closeDailyCheckInView(); });
}
