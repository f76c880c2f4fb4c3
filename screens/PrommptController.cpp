/*
 * Passes each message to the toast's view; when window gives no view, the message is dropped.
 */
#include "screens/PrommptController.h"

#include "screens/PromptView.h"

void PrommptController::showSysMsg(const std::string& str) {
    if (auto view = window<PromptView>()) view->showSystemMessage(str);
}

void PrommptController::showGameMsg(const std::string& str) {
    if (auto view = window<PromptView>()) view->showGameMessage(str);
}
