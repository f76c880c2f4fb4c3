#pragma once
// The raid screen, opened by the main window over itself while the spin state asks for an
// attack ("attack": the enemy's building) or a raid ("stole": the enemy city's four seats,
// a pit on each seat already raided). A click sends "Slot/enemy"; once the server's answer
// has cleared `slot_status`, the screen raises "SHOW_SLOT_RESULT_FINISH" for the main window
// and closes. The screen keeps no state of its own: it reads the spin state at each redraw.
// Its template blocks clicks to the windows below it.
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/BaseView.h"

class SlotEnemyView : public BaseView {
  public:
    SlotEnemyView();

    engine::Ref<engine::ui::Text> enemy_treasure;  // the template's title; never written
    engine::Ref<engine::ui::Image> stole_target_1;
    engine::Ref<engine::ui::Image> stole_target_2;
    engine::Ref<engine::ui::Image> stole_target_3;
    engine::Ref<engine::ui::Image> stole_target_4;
    engine::Ref<engine::ui::Image> enemy_building;

    void Init() override;
    // The attack or the raid picture, by `slot_status`; the template's own for anything else.
    void initView();
    void initEvent();
    void setAttackView();
    void setStoleView();
    void updateStoleSeat();
    // The seat's "pit" child shown, and the seat's own image off, when the seat (1 to 4) has
    // been raided; the other way round when not.
    void setStoleSeat(int32_t seat, engine::GameObject* seatObj);
    // With `slot_status` cleared to the empty text: "SHOW_SLOT_RESULT_FINISH", then window
    // 160001 closes. Otherwise it stays as it is. Reads and touches no view of its own, so
    // an answer runs it whatever became of the screen that sent the request.
    static void checkBackToMain();

    // The seat of a raid button's parameter: a decimal 32-bit integer (blanks around it and
    // a leading sign allowed); none for any other text.
    static std::optional<int32_t> parseSeat(std::string_view text);

  private:
    void CLICK_TO_ATTACK_ENEMY(const EventValue& value);
    void CLICK_TO_RAID_ENEMY(const EventValue& value);
    engine::ui::Image* seatImage(int32_t seat) const;
};
