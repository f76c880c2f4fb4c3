#pragma once
// The toast's controller: the one window that stays loaded when it closes, shown without
// the pop-in (its row in the window table).
#include <string>

#include "framework/BaseController.h"
#include "framework/IDialogControllers.h"

class PrommptController : public BaseController, public IPromptController {
  public:
    void showSysMsg(const std::string& str) override;
    void showGameMsg(const std::string& str) override;
};
