#include "screens/AlertWindowController.h"

#include "screens/AlertWindowView.h"

AlertWindowController::AlertWindowController() {
    controller_name = WinEnum::Game_Public_AlertView;
    isCLoseAndUnloader = true;
}

void AlertWindowController::showMsg(const std::string& str, std::function<void()> cb) {
    if (auto view = std::dynamic_pointer_cast<AlertWindowView>(getWindow()))
        view->setWindowParams(str, std::move(cb));
}
