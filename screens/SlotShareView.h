#pragma once
// The share window (opened from the player-info window): its template's content and its
// close ("CLICK_TO_CLOSE_SHARE_VIEW").
#include "framework/BaseView.h"

class SlotShareView : public BaseView {
  public:
    void Init() override;
};
