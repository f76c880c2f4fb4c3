/*
 * Connects the share window's close event to closing its id.
 */
#include "screens/SlotShareView.h"

#include "screens/WindowButtons.h"

void SlotShareView::Init() {
    BaseView::Init();
    AddEventListener("CLICK_TO_CLOSE_SHARE_VIEW", WindowButtons::closes(this, WinEnum::Game_Share_View));
}
