#pragma once
// The top bar over the main window and the city: the player's gold, counted to each new
// value, and the reward power; its avatar opens the player-info window and its reward
// border the red-packet window. It redraws on "UPDATE_GAME_TOP_VIEW". The template has no
// "bg", so the bar closes at once; every opening builds a fresh bar, whose count starts at 0.
#include <string>

#include "core/NumberChangeComponent.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/BaseView.h"

class GameTopView : public BaseView {
  public:
    GameTopView();

    engine::Ref<engine::ui::Image> avatar;
    engine::Ref<engine::ui::Text> reward_power;
    engine::Ref<NumberChangeComponent> gold;
    // The shield icons; the bar leaves them as the template has them.
    engine::Ref<engine::GameObject> shield_border;

    void Init() override;
    void updateTopInfo(const EventValue& value = {});

    // A float in the general form of up to seven significant digits, with "." for the decimal
    // point and no group separators: 0.5, 12, 1.25, 1E+07, NaN, Infinity.
    static std::string floatText(float value);

  private:
    void openUserInfo(const EventValue& value);
    void openRedReward(const EventValue& value);
};
