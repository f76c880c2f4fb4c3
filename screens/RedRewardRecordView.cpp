/*
 * Adds one ready-made close handler from WindowButtons to the base window's own setup.
 */
#include "screens/RedRewardRecordView.h"

#include "screens/WindowButtons.h"

void RedRewardRecordView::Init() {
    BaseView::Init();
    AddEventListener("CLICK_TO_CLOSE_REWARD_RECORD_VIEW",
                     WindowButtons::closes(this, WinEnum::GAME_RED_REWARD_RECORD));
}
