#include "screens/ConfirmWindowController.h"

#include "screens/ConfirmWindowView.h"

ConfirmWindowController::ConfirmWindowController() {
    init();
    controller_name = WinEnum::Game_Public_ConfirmWindow_View;
    isCLoseAndUnloader = true;
}

void ConfirmWindowController::init() {
    layer = engine::WindowLayer::Bottom;
}

void ConfirmWindowController::showMsg(const std::string& str, std::function<void()> okcb,
                                      std::function<void()> cancelCb) {
    if (auto view = std::dynamic_pointer_cast<ConfirmWindowView>(getWindow()))
        view->setWindowParams(str, std::move(okcb), std::move(cancelCb));
}
