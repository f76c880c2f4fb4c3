#include "screens/AlertWindowView.h"

#include "framework/ModuleManager.h"

AlertWindowView::AlertWindowView() {
    bindChild("bg/Desc", desc);
}

void AlertWindowView::Init() {
    BaseView::Init();
    AddEventListener("CLICK_ALERT_WINDOW_OK", Listener::of(this, &AlertWindowView::onClickOk));
}

void AlertWindowView::setWindowParams(const std::string& str, engine::Owned<void()> cb) {
    desc->setText(str);
    okAction = std::move(cb);
}

void AlertWindowView::onClickOk(const EventValue&) {
    // The bus holds this view for the length of the call, whatever the callback unloads.
    okAction();
    // A callback that closed this alert, or opened a new one in its place, has done the
    // closing; the new alert must stay.
    if (!alive()) return;
    ModuleManager::CLoseModule(WinEnum::Game_Public_AlertView);
}
