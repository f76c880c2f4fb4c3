#pragma once
// What the dialog shortcuts of ModuleHelper ask of the controllers of the toast, the alert
// and the confirm window; the windows themselves live in screens/ and are registered under
// their ids by the window table.
#include <string>

#include "engine/Owner.h"

class IPromptController {
  public:
    virtual ~IPromptController() = default;
    virtual void showSysMsg(const std::string& str) = 0;
    virtual void showGameMsg(const std::string& str) = 0;
};

class IAlertController {
  public:
    virtual ~IAlertController() = default;
    // The alert's text becomes `str` and OK runs `cb`.
    virtual void showMsg(const std::string& str, engine::Owned<void()> cb) = 0;
};

class IConfirmController {
  public:
    virtual ~IConfirmController() = default;
    // The confirm's text becomes `str`; OK runs `okcb`, cancel `cancelCb`.
    virtual void showMsg(const std::string& str, engine::Owned<void()> okcb,
                         engine::Owned<void()> cancelCb) = 0;
};
