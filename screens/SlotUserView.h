#pragma once
// The player-info window (opened from the top bar): its template's content, a button that
// opens the share window above it ("CLICK_TO_OEPN_SHARE_VIEW") and its close
// ("CLICK_TO_CLOSE_USER_INFO_VIEW").
#include "framework/BaseView.h"

class SlotUserView : public BaseView {
  public:
    void Init() override;
};
