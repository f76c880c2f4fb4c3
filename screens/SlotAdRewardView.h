#pragma once
// The ad-reward offer: one of two panels, the normal offer (1) or the gift (2), picked by
// the main window's button that opened it (show). Its close button closes it; its watch
// button does nothing.
#include <string>

#include "engine/Ref.h"
#include "framework/BaseView.h"

class SlotAdRewardView : public BaseView {
  public:
    SlotAdRewardView();

    engine::Ref<engine::GameObject> adtype_normal;
    engine::Ref<engine::GameObject> adtype_gift;

    void Init() override;
    // "1" shows the normal panel, "2" the gift panel; the other panel is left as it is, and
    // any other text (a number or not) changes nothing.
    void show(const std::string& param);

  private:
    void onClose(const EventValue& value);
    void onWatch(const EventValue& value);
};
