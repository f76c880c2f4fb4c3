#pragma once
// The red-packet window (opened from the top bar): its template's content, a button that
// opens the record window above it ("CLICK_TO_OPEN_RED_REWARD_RECORD_VIEW") and its close
// ("CLICK_TO_CLOSE_RED_REWARD_VIEW").
#include "framework/BaseView.h"

class RedRewardView : public BaseView {
  public:
    void Init() override;
};
