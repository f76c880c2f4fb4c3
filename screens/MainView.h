#pragma once
// The main window: the slot machine with its three reels, the spin bar and texts, the spin
// level, the lucky wheel's countdown and the buttons that open the other windows.
//
// The road of one spin: "CLICK_TO_RUN_SLOT" sends "Slot/result" unless a result is being
// shown (the lock, isShowResultFinish, is taken when the reply arrives); the reply starts
// the three columns; the third column's "SHOW_SLOT_RESULT_FINISH" opens the raid screen
// when the result asks for one (the lock stays until the raid screen raises the event in
// its turn), else frees the lock; a spin that paid gold shows a gold effect.
//
// Everything the window starts is owned by it: request completions, tweens, the columns and
// the gold effects stop with its unload.
#include <cstdint>
#include <vector>

#include "core/EventValue.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/BaseView.h"
#include "screens/Component_SlotCols.h"

class MainView : public BaseView {
  public:
    // Spins at or above this much gold show the large effect.
    static constexpr int64_t kLargeGoldEffect = 1000000;
    // Seconds a gold effect stays.
    static constexpr float kGoldEffectSeconds = 3;

    MainView();

    engine::Ref<engine::GameObject> RectContent;
    engine::Ref<engine::ui::Text> last_reward_gold;
    engine::Ref<engine::ui::Image> bar_spin;
    engine::Ref<engine::ui::Text> user_spine;
    engine::Ref<engine::ui::Text> spine_timer_text;
    engine::Ref<engine::ui::Text> spin_desc_text;
    engine::Ref<engine::GameObject> Effect_show_coin_reward_few;
    engine::Ref<engine::GameObject> Effect_show_coin_reward_lot;
    engine::Ref<engine::ui::Text> wheel_time_text;

    std::vector<engine::Ref<Component_SlotCols>> slotCols;
    std::vector<engine::Vec2> colsPos;
    int32_t curr_spin_level = 1;
    bool isShowResultFinish = true;

    void Init() override;
    void initView();
    void initEvent();
    void OnInitFinish() override;
    void Destroy() override;
    void checkBefore();
    bool checkShowEnemyView();

    void CLOSE_USER_ID_CHECKIN_VIEW(const EventValue& value);
    void CLICK_TO_RUN_SLOT(const EventValue& value);
    void SHOW_SLOT_RESULT_FINISH(const EventValue& value);
    void CLICK_TO_OPEN_CITY(const EventValue& value);
    void CLICK_TO_OPEN_ADREWARD(const EventValue& value);
    void CLICK_TO_OPEN_TASK(const EventValue& value);
    void CLICK_TO_OPEN_RANK(const EventValue& value);
    void CLICK_TO_OPEN_WHEEL_VIEW(const EventValue& value);
    void CLICK_TO_OPEN_DAILY_CHECKIN_VIEW(const EventValue& value);
    void CLICK_TO_UP_SPIN_LEVEL(const EventValue& value);
    void UPDATE_USER_INFO(const EventValue& value);
    void FixedUpdate() override;

    void updateUserInfo();
    void updateUserSpin();
    void updateSpinLevel();
    void initSlotCols();
    void justShowResult();
    void checkWheelTime();

  private:
    // The spin's reply has been applied to the models.
    void onSpinResult();
    // A copy of an effect template that removes itself after kGoldEffectSeconds.
    void showGoldEffect(engine::GameObject* effectTemplate);
    // The coins of an effect fly out from its centre and fall away; its banner pops in.
    static void playGoldEffect(engine::GameObject* effect);
};
