/*
 * Registers two ready-made handlers from WindowButtons, one opening the record window and one
 * closing this one.
 */
#include "screens/RedRewardView.h"

#include "screens/WindowButtons.h"

void RedRewardView::Init() {
    BaseView::Init();
    AddEventListener("CLICK_TO_OPEN_RED_REWARD_RECORD_VIEW",
                     WindowButtons::opens(this, WinEnum::GAME_RED_REWARD_RECORD));
    AddEventListener("CLICK_TO_CLOSE_RED_REWARD_VIEW", WindowButtons::closes(this, WinEnum::GAME_RED_REWARD));
}
