#pragma once
// The daily check-in: the seven days of the sign-in streak, each slot showing that day's
// reward from the daily reward table and drawn by the day's state (signed: grey with a
// tick; claimable now: framed, its button carrying the day's number; not yet reachable:
// plain). A click on the claimable day sends "User/daily_sign" and redraws the days from
// the reply; a click on a day not yet reachable opens the alert. A bottom feed ad is asked
// for while the window is built and removed when it closes (by its close button or any
// other way); the close button shows 6 s after the window was built.
#include <map>
#include <vector>

#include "core/GameButton.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "framework/BaseView.h"

class ConfigDailyRewardVo;

class DailyCheckInView : public BaseView {
  public:
    // How long the close button stays hidden, in seconds.
    static constexpr float kCloseButtonDelay = 6;
    // The gap between the reward pictures of a day with several rewards.
    static constexpr float kItemGap = 80;

    DailyCheckInView();

    engine::Ref<engine::ui::Image> point1, point2, point3, point4, point5, point6, point7;
    engine::Ref<GameButton> gmaeButton;
    // Day number (1 to 7) -> the day's slot.
    std::map<int32_t, engine::Ref<engine::ui::Image>> points;

    void Init() override;
    void Destroy() override;

    void initDailiData();
    void updateDailyPoint(engine::ui::Image* point, const ConfigDailyRewardVo& vo);
    void updateAll();
    void setPointStatus(engine::ui::Image* point, bool isLight, int32_t index, bool isAllowCLick);
    void closeDailyCheckInView();

  private:
    void onClose(const EventValue& value);
    void onDailyReward(const EventValue& value);

    // What updateDailyPoint made of a slot's item display: where the template's display
    // stood, and the copies beside it, so that a later entry for the day starts afresh.
    struct DrawnItems {
        float x = 0;
        std::vector<engine::Ref<engine::GameObject>> copies;
    };
    // Keyed by the slot (only compared, never followed).
    std::map<const engine::ui::Image*, DrawnItems> drawn_;
};
