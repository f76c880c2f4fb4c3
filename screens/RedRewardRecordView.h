#pragma once
// The red-packet record window (opened from the red-packet window): its template's content
// and its close ("CLICK_TO_CLOSE_REWARD_RECORD_VIEW").
#include "framework/BaseView.h"

class RedRewardRecordView : public BaseView {
  public:
    void Init() override;
};
