#pragma once
// The test ad window's controller: registered, opened by no other window; unloaded on close,
// shown without the pop-in.
#include "framework/BaseController.h"

class TestAdController : public BaseController {
  public:
    TestAdController();
};
