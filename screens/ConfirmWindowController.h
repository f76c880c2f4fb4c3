#pragma once
#include <functional>
#include <string>

#include "framework/BaseController.h"

class ConfirmWindowController : public BaseController {
  public:
    ConfirmWindowController();
    void init() override;
    // The confirm's text becomes `str`; OK runs `okcb`, cancel `cancelCb`.
    void showMsg(const std::string& str, std::function<void()> okcb, std::function<void()> cancelCb);
};
