/*
 * Turns pointer calls into bus events, press scale, selection look and sound. A press starts the
 * countdown that fixedUpdate runs down and a release resets it; a click arrives separately and
 * passes the guide check before executeClick picks the normal or the grey path. Radio items listen
 * to their own game_event, so a click on one updates its whole group through the bus. awake has to
 * run before a press, because presses restore the scale and long-tap time that it records.
 */
#include "core/GameButton.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "core/GameEventManager.h"
#include "core/UIGray.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Log.h"

std::vector<engine::Ref<GameButton>> GameButton::guideTargetButtonList;

namespace {
// The guide list is the process's; an engine reset (between tests) starts it afresh.
void hookGuideListReset() {
    // The static's initializer runs once per process, so the hook is added a single time however
    // many buttons wake.
    static const bool hooked = [] {
        engine::Engine::instance().onReset([] { GameButton::guideTargetButtonList.clear(); });
        return true;
    }();
    (void)hooked;
}
}  // namespace

void GameButton::awake() {
    hookGuideListReset();
    start_scale = transform().localScale;
    // Saved because long_tap_second itself becomes the countdown and loses the template's value.
    _long_tap_second = long_tap_second;
    if (isItemsButton && !game_event.empty())
        *itemsListen_ =
            GameEventManager::subscribe(game_event, Listener::of(this, &GameButton::Items_Btn_ClickEvent));
    // Brings the two images in line with the _isSelect that the template set.
    showSelectStatus(_isSelect);
}

void GameButton::onPointerDown(const engine::ui::PointerEvent&) {
    isTap = true;
    long_tap_second = _long_tap_second;
    transform().localScale = start_scale;
    if (isDownToSelect) showSelectStatus(true);
    playPressSound();
    if (isTouchScale) {
        // An earlier tween must stop first, or both would write localScale.
        scaleTween_->kill();
        // A start scale of 1 shrinks to 0.9, or grows to 1.2 when reversed.
        engine::Vec3 end = start_scale * (isReverseScale ? 1.2f : 0.9f);
        *scaleTween_ = engine::tween::value<engine::Vec3>(
            this, start_scale, end, 0.2, [this](const engine::Vec3& s) { transform().localScale = s; });
    }
    if (!just_down_event.empty()) GameEventManager::DispatchEvent(just_down_event, game_event_param);
}

void GameButton::fixedUpdate() {
    if (!isSupportLongTap || !isTap) return;
    // The press has already been reported; nothing more is sent until a press or release restores
    // the time.
    if (long_tap_second == -1) return;
    long_tap_second -= float(engine::Engine::kFixedStep);
    if (long_tap_second <= 0) {
        long_tap_second = -1;
        // While the guide list leaves this button out, the countdown starts again instead of
        // ending, so a finger still held can report after a later full period if the list has
        // changed by then. passGuide is not consulted here, unlike for clicks.
        if (isInGuideButton())
            GameEventManager::DispatchEvent(long_tap_event);
        else
            long_tap_second = _long_tap_second;
    }
}

void GameButton::onPointerUp(const engine::ui::PointerEvent&) {
    if (isDownToSelect) showSelectStatus(false);
    isTap = false;
    long_tap_second = _long_tap_second;
    if (isTouchScale) {
        // Killed before the scale is restored, since a tween still running would overwrite it.
        scaleTween_->kill();
        transform().localScale = start_scale;
    }
    if (!just_up_event.empty()) GameEventManager::DispatchEvent(just_up_event, game_event_param);
}

void GameButton::onPointerClick(const engine::ui::PointerEvent&) {
    if (!isAllowClickWithGuide()) return;
    executeClick();
}

void GameButton::onPointerExit(const engine::ui::PointerEvent&) {}

// Does not check the guide list itself; onPointerClick does that, so a direct call clicks even a
// button the list excludes.
void GameButton::executeClick() {
    if (!isGray) {
        // Sent even when game_event is empty, so listeners must expect an empty name as the value.
        GameEventManager::DispatchEvent("all_game_button_event_before", game_event);
        if (!game_event.empty()) GameEventManager::DispatchEvent(game_event, game_event_param);
        GameEventManager::DispatchEvent("all_game_button_event_after", game_event);
        return;
    }
    _grayFunc();
    // The value is this button as a GameButton*, which a listener reads with
    // pointer<GameButton>().
    if (!gray_btn_event.empty()) GameEventManager::DispatchEvent(gray_btn_event, this);
}

void GameButton::setGray() {
    isGray = true;
    UIGray::SetUIGray(gameObject()->getComponent<engine::ui::Image>().get());
}

void GameButton::unGray() {
    isGray = false;
    UIGray::Recovery(gameObject()->getComponent<engine::ui::Image>().get());
}

void GameButton::showEffect() {
    if (auto e = effect.lock()) e->setActive(true);
}

void GameButton::hideEffect() {
    if (auto e = effect.lock()) e->setActive(false);
}

// Appends to the list, so several calls allow several buttons. A null button adds an empty
// reference: the list is then no longer empty but matches no button, so if it is the sole entry,
// just the buttons with passGuide accept clicks.
void GameButton::setGuideButtonTarget(GameButton* btn) {
    hookGuideListReset();
    guideTargetButtonList.push_back(
        btn ? engine::Ref<GameButton>(std::static_pointer_cast<GameButton>(btn->shared_from_this()))
            : engine::Ref<GameButton>());
}

void GameButton::clearGuideTargetButton() {
    guideTargetButtonList.clear();
}

bool GameButton::isInGuideButton() const {
    // An empty list means no restriction, so every button counts as allowed.
    if (guideTargetButtonList.empty()) return true;
    return std::any_of(guideTargetButtonList.begin(), guideTargetButtonList.end(),
                       [this](const engine::Ref<GameButton>& b) { return b.get() == this; });
}

bool GameButton::isAllowClickWithGuide() const {
    return passGuide || isInGuideButton();
}

void GameButton::showSelectStatus(bool isSelect) {
    auto selected = selectedButton.lock();
    auto unselected = unSelectButton.lock();
    // The images change only as a pair; with one missing, neither is touched but the state below
    // is still recorded.
    if (selected && unselected) {
        selected->setEnabled(isSelect);
        unselected->setEnabled(!isSelect);
    }
    _isSelect = isSelect;
}

// Runs in each radio item that shares the event. If items with parameters "1" and "2" listen and
// "2" is clicked, the first compares "2" with "1" and deselects, while the second selects. A value
// that is not text compares as the empty text.
void GameButton::Items_Btn_ClickEvent(const EventValue& obj) {
    if (!selectedButton || !unSelectButton) return;
    showSelectStatus(obj.text() == game_event_param);
}

// A sound that cannot be played is logged and the press goes on, for the default sound
// and a named one alike.
void GameButton::playPressSound() {
    const std::string name = audio_name.empty() ? std::string("click") : audio_name;
    AudioManager* manager = AudioManager::Instance;  // null unless an awake manager is alive
    if (!manager) {
        engine::log::error("audio error");
        return;
    }
    try {
        manager->playAudio(name, false, -1, -1, true);
    } catch (const std::exception& e) {
        engine::log::error(std::string("audio error: ") + e.what());
    }
}

void GameButton::registerType(engine::ComponentRegistry& registry) {
    registry.add<GameButton>("GameButton")
        .field("isItemsButton", &GameButton::isItemsButton)
        .field("game_event", &GameButton::game_event)
        .field("game_event_param", &GameButton::game_event_param)
        .field("just_down_event", &GameButton::just_down_event)
        .field("just_up_event", &GameButton::just_up_event)
        .field("isTouchScale", &GameButton::isTouchScale)
        .field("isReverseScale", &GameButton::isReverseScale)
        .field("isSupportLongTap", &GameButton::isSupportLongTap)
        .field("_isSelect", &GameButton::_isSelect)
        .field("unSelectButton", &GameButton::unSelectButton)
        .field("selectedButton", &GameButton::selectedButton)
        .field("passGuide", &GameButton::passGuide)
        .field("gray_btn_event", &GameButton::gray_btn_event)
        .field("audio_name", &GameButton::audio_name)
        .field("long_tap_event", &GameButton::long_tap_event)
        .field("long_tap_second", &GameButton::long_tap_second)
        .field("effect", &GameButton::effect)
        .field("isDownToSelect", &GameButton::isDownToSelect);
}
