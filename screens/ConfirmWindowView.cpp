#include "screens/ConfirmWindowView.h"

#include "framework/ModuleManager.h"

ConfirmWindowView::ConfirmWindowView() {
    bindChild("bg/desc", desc);
}

void ConfirmWindowView::Init() {
    BaseView::Init();
    AddEventListener("CLICK_CONFIRM_WINDOW_BTN", Listener::of(this, &ConfirmWindowView::onClickButton));
}

void ConfirmWindowView::setWindowParams(const std::string& str, engine::Owned<void()> okcb,
                                        engine::Owned<void()> cancelCb) {
    desc->setText(str);
    okAction = std::move(okcb);
    cancelAction = std::move(cancelCb);
}

void ConfirmWindowView::onClickButton(const EventValue& value) {
    // The bus holds this view for the length of the call, whatever a callback unloads.
    const std::string& which = value.text();
    if (which == "1")
        okAction();
    else if (which == "2")
        cancelAction();
    // A callback that closed this window, or opened a new one in its place, has done the
    // closing.
    if (!alive()) return;
    ModuleManager::CLoseModule(WinEnum::Game_Public_ConfirmWindow_View);
}
