/*
 * Passes a message and its two callbacks on to the confirm view, and does nothing with them when
 * window() yields no view.
 */
#include "screens/ConfirmWindowController.h"

#include "screens/ConfirmWindowView.h"

void ConfirmWindowController::init() {
    layer = engine::WindowLayer::Bottom;
}

void ConfirmWindowController::showMsg(const std::string& str, engine::Owned<void()> okcb,
                                      engine::Owned<void()> cancelCb) {
    if (auto view = window<ConfirmWindowView>())
        view->setWindowParams(str, std::move(okcb), std::move(cancelCb));
}
