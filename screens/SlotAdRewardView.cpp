/*
 * Opens one panel of the offer according to a number sent as text, and closes the window by its id
 * when the close button raises its event.
 */
#include "screens/SlotAdRewardView.h"

#include "core/NumberText.h"
#include "framework/ModuleManager.h"

SlotAdRewardView::SlotAdRewardView() {
    bindChild("adtype_normal", adtype_normal);
    bindChild("adtype_gift", adtype_gift);
}

void SlotAdRewardView::Init() {
    BaseView::Init();
    AddEventListener("CLICK_TO_CLOSE_AD_REWARD_VIEW", Listener::of(this, &SlotAdRewardView::onClose));
    AddEventListener("CLICK_TO_WATCH_ADREWARD_VIDEO", Listener::of(this, &SlotAdRewardView::onWatch));
}

void SlotAdRewardView::show(const std::string& param) {
    const auto panel = NumberText::toInt32(param);
    // The parsed number may be absent: text that is no number compares unequal to both 1 and 2, so
    // it passes both tests.
    if (panel == 1) adtype_normal->setActive(true);
    if (panel == 2) adtype_gift->setActive(true);
}

void SlotAdRewardView::onClose(const EventValue&) {
    ModuleManager::CLoseModule(WinEnum::GAME_AD_REWARD_VIEW);
}

void SlotAdRewardView::onWatch(const EventValue&) {
    // The offer's video is wired to nothing: the button of either panel ("normal", "gift")
    // has no effect.
}
