#include "screens/AlertWindowView.h"

#include "framework/ModuleManager.h"

AlertWindowView::AlertWindowView() : BaseView("Windows/SlotPublic/AlertWindowView") {
    bindChild("bg/Desc", desc);
}

void AlertWindowView::Init() {
    BaseView::Init();
    AddEventListener("CLICK_ALERT_WINDOW_OK", Listener::of(this, &AlertWindowView::onClickOk));
}

void AlertWindowView::setWindowParams(const std::string& str, std::function<void()> cb) {
    desc->setText(str);
    okAction = std::move(cb);
}

void AlertWindowView::onClickOk(const EventValue&) {
    auto keep = shared_from_this();  // the callback may unload this window
    if (okAction) okAction();
    // A callback that closed this alert, or opened a new one in its place, has done the
    // closing; the new alert must stay.
    if (gone()) return;
    ModuleManager::CLoseModule(WinEnum::Game_Public_AlertView);
}
