/*
 * Wires the window's close button, the only event this view handles itself.
 */
#include "screens/SlotRedPowerView.h"

#include "screens/WindowButtons.h"

void SlotRedPowerView::Init() {
    BaseView::Init();
    AddEventListener("CLICK_TO_CLOSE_SLOT_RED_POWER_VIEW",
                     WindowButtons::closes(this, WinEnum::SLOT_RED_POWER_VIEW));
}
