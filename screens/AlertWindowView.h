#pragma once
// The alert: a text and an OK button (raising "CLICK_ALERT_WINDOW_OK"); OK runs the
// callback, if any (while its owner lives), and closes the window.
#include <string>

#include "engine/Owner.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "framework/BaseView.h"

class AlertWindowView : public BaseView {
  public:
    AlertWindowView();

    engine::Ref<engine::ui::Text> desc;
    engine::Owned<void()> okAction;

    void Init() override;
    void setWindowParams(const std::string& str, engine::Owned<void()> cb);

  private:
    void onClickOk(const EventValue& value);
};
