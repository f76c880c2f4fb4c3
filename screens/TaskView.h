#pragma once
// The task window (opened from the main window): its template's content and its close
// ("CLICK_TO_CLOSE_TASK").
#include "framework/BaseView.h"

class TaskView : public BaseView {
  public:
    void Init() override;
};
