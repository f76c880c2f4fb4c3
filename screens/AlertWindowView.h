#pragma once
// The alert: a text and an OK button (raising "CLICK_ALERT_WINDOW_OK"); OK runs the
// callback, if any, and closes the window.
#include <functional>
#include <string>

#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "framework/BaseView.h"

class AlertWindowView : public BaseView {
  public:
    AlertWindowView();

    engine::Ref<engine::ui::Text> desc;
    std::function<void()> okAction;

    void Init() override;
    void setWindowParams(const std::string& str, std::function<void()> cb);

  private:
    void onClickOk(const EventValue& value);
};
