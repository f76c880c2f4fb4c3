#pragma once
// The confirm window: a text, an OK and a cancel button, both raising
// "CLICK_CONFIRM_WINDOW_BTN" (with "1" and "2"); each runs its callback, if any, and the
// window closes after any click. A callback runs while its owner lives.
#include <string>

#include "engine/Owner.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "framework/BaseView.h"

class ConfirmWindowView : public BaseView {
  public:
    ConfirmWindowView();

    engine::Ref<engine::ui::Text> desc;
    engine::Owned<void()> okAction;
    engine::Owned<void()> cancelAction;

    void Init() override;
    void setWindowParams(const std::string& str, engine::Owned<void()> okcb, engine::Owned<void()> cancelCb);

  private:
    void onClickButton(const EventValue& value);
};
