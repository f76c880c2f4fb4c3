#include "screens/PrommptController.h"

#include "screens/PromptView.h"

PrommptController::PrommptController() {
    controller_name = WinEnum::Game_Public_Prompt_View;
    isNoUseScaleWindow = true;
}

void PrommptController::showSysMsg(const std::string& str) {
    if (auto view = std::dynamic_pointer_cast<PromptView>(getWindow())) view->showSystemMessage(str);
}

void PrommptController::showGameMsg(const std::string& str) {
    if (auto view = std::dynamic_pointer_cast<PromptView>(getWindow())) view->showGameMessage(str);
}
