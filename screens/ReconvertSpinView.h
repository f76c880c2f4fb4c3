#pragma once
// The spin-reconversion offer: the spins regenerated while the player was away, in a
// sentence (its template text holds "{val}" where the number goes) and alone. The watch
// button sends the reconversion at once (no ad is shown); once the reply is applied the
// main window is told to refresh ("UPDATE_USER_INFO") and the window closes. A failed
// request leaves it open.
#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "framework/BaseView.h"

class ReconvertSpinView : public BaseView {
  public:
    ReconvertSpinView();

    engine::Ref<engine::ui::Text> descText;
    engine::Ref<engine::ui::Text> spin_val;

    void Init() override;
    void initEvent();
    void initView();

  private:
    void onClose(const EventValue& value);
    void onWatch(const EventValue& value);
};
