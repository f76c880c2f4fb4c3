#pragma once
#include <functional>
#include <string>

#include "framework/BaseController.h"

class AlertWindowController : public BaseController {
  public:
    AlertWindowController();
    // The alert's text becomes `str` and OK runs `cb`.
    void showMsg(const std::string& str, std::function<void()> cb);
};
