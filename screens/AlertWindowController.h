#pragma once
// The alert's controller: the dialog shortcut ModuleHelper::ShowAlertWindow hands it the text
// and the OK callback.
#include <string>

#include "framework/BaseController.h"
#include "framework/IDialogControllers.h"

class AlertWindowController : public BaseController, public IAlertController {
  public:
    void showMsg(const std::string& str, engine::Owned<void()> cb) override;
};
