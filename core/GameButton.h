#pragma once
// The clickable control of every window. A click raises, on the global event bus, the
// event its template names with its parameter text as value, between
// "all_game_button_event_before" and "all_game_button_event_after" (both with the event's
// name as value); a grey button raises its grey event instead. The button also plays its
// press sound, shrinks (or grows) while pressed, can be one item of a radio group, can
// report a long tap, and honours the process-wide guide list that can restrict which
// buttons may be clicked.
//
// It answers the pointer routing's click, down, up and exit. A release over the button
// after a press on it is a click; there is no guard against repeated clicks.
#include <functional>
#include <string>
#include <vector>

#include "core/EventValue.h"
#include "core/Subscription.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Owner.h"
#include "engine/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
class ComponentRegistry;
}

class GameButton : public engine::Component,
                   public engine::ui::PointerClickHandler,
                   public engine::ui::PointerDownHandler,
                   public engine::ui::PointerUpHandler,
                   public engine::ui::PointerExitHandler {
  public:
    bool isItemsButton = false;
    std::string game_event;
    std::string game_event_param;
    std::string just_down_event;
    std::string just_up_event;
    bool isTouchScale = true;
    bool isReverseScale = false;
    bool isSupportLongTap = false;
    bool _isSelect = false;
    engine::Ref<engine::ui::Image> unSelectButton;
    engine::Ref<engine::ui::Image> selectedButton;
    bool passGuide = false;
    std::string gray_btn_event;
    std::string audio_name;  // empty: "click"
    std::string long_tap_event;
    float _long_tap_second = 1;  // the configured long-tap time, copied when the object wakes
    float long_tap_second = 1;   // the configured time, then the countdown; -1: reported
    engine::Ref<engine::GameObject> effect;
    engine::Vec3 start_scale = engine::Vec3::one();
    // While not empty, only these buttons (and those with passGuide) accept clicks.
    static std::vector<engine::Ref<GameButton>> guideTargetButtonList;
    bool isGray = false;
    // Runs when the button is clicked while grey.
    engine::Owned<void()> _grayFunc;
    bool isTap = false;
    bool isDownToSelect = false;

    void setGray();
    void unGray();
    void setGrayFunc(engine::Owner owner, std::function<void()> cb) {
        _grayFunc = engine::Owned<void()>(std::move(owner), std::move(cb));
    }
    void showEffect();
    void hideEffect();
    static void setGuideButtonTarget(GameButton* btn);
    static void clearGuideTargetButton();
    bool isInGuideButton() const;
    bool isAllowClickWithGuide() const;
    void showSelectStatus(bool isSelect);
    void Items_Btn_ClickEvent(const EventValue& obj);
    void executeClick();

    void onPointerClick(const engine::ui::PointerEvent& event) override;
    void onPointerDown(const engine::ui::PointerEvent& event) override;
    void onPointerUp(const engine::ui::PointerEvent& event) override;
    void onPointerExit(const engine::ui::PointerEvent& event) override;

    void awake() override;
    void fixedUpdate() override;
    std::string typeName() const override { return "GameButton"; }
    // Registers the type with its template fields.
    static void registerType(engine::ComponentRegistry& registry);

  private:
    void playPressSound();
    // The press in flight and the radio item's listener are the original's, not a copy's.
    engine::NotCopied<engine::tween::Tween> scaleTween_;
    // A radio item's listener to its own event.
    engine::NotCopied<Subscription> itemsListen_;
};
