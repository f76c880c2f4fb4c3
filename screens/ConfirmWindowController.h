#pragma once
// The confirm window's controller: the dialog shortcut ModuleHelper::ShowConfirmWindow hands
// it the text and the two callbacks.
#include <string>

#include "framework/BaseController.h"
#include "framework/IDialogControllers.h"

class ConfirmWindowController : public BaseController, public IConfirmController {
  public:
    void init() override;
    void showMsg(const std::string& str, engine::Owned<void()> okcb, engine::Owned<void()> cancelCb) override;
};
