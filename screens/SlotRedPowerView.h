#pragma once
// The red-power window: registered with the window framework but with no controller, so
// nothing opens it. Its close ("CLICK_TO_CLOSE_SLOT_RED_POWER_VIEW") asks the module manager
// to close an id it has no controller for, which does nothing.
#include "framework/BaseView.h"

class SlotRedPowerView : public BaseView {
  public:
    void Init() override;
};
