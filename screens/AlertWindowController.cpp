/*
 * Passes the text and the OK callback on to the alert's view, if there is one.
 */
#include "screens/AlertWindowController.h"

#include "screens/AlertWindowView.h"

void AlertWindowController::showMsg(const std::string& str, engine::Owned<void()> cb) {
    if (auto view = window<AlertWindowView>()) view->setWindowParams(str, std::move(cb));
}
