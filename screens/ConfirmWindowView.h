#pragma once
// The confirm window: a text, an OK and a cancel button, both raising
// "CLICK_CONFIRM_WINDOW_BTN" (with "1" and "2"); each runs its callback, if any, and the
// window closes after any click.
#include <functional>
#include <string>

#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "framework/BaseView.h"

class ConfirmWindowView : public BaseView {
  public:
    ConfirmWindowView();

    engine::Ref<engine::ui::Text> desc;
    std::function<void()> okAction;
    std::function<void()> cancelAction;

    void Init() override;
    void setWindowParams(const std::string& str, std::function<void()> okcb, std::function<void()> cancelCb);

  private:
    void onClickButton(const EventValue& value);
};
