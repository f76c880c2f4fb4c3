#pragma once
// A controller with no window: nothing makes or registers it. Having no row in the window
// table, it sets its flags itself.
#include "framework/BaseController.h"

class WatchAdController : public BaseController {
  public:
    void init() override {
        BaseController::init();
        isCLoseAndUnloader = true;
        isNoUseScaleWindow = false;
        isCloseOtherModule = false;
    }
};
