#pragma once
// The toast's controller: the one window that stays loaded when it closes, shown without
// the pop-in.
#include <string>

#include "framework/BaseController.h"

class PrommptController : public BaseController {
  public:
    PrommptController();
    void showSysMsg(const std::string& str);
    void showGameMsg(const std::string& str);
};
