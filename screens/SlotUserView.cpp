/*
 * Wires two buttons by window id: one closes this window, the other opens the share window.
 */
#include "screens/SlotUserView.h"

#include "screens/WindowButtons.h"

void SlotUserView::Init() {
    BaseView::Init();
    AddEventListener("CLICK_TO_CLOSE_USER_INFO_VIEW", WindowButtons::closes(this, WinEnum::GAME_USER_INFO));
    AddEventListener("CLICK_TO_OEPN_SHARE_VIEW", WindowButtons::opens(this, WinEnum::Game_Share_View));
}
