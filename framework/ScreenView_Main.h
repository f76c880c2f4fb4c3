#pragma once
// The one screen of the game part, registered under screen id 0: the screen navigator opens
// it once the start-up has launched the game part, and its BeginInit starts the game.
//
// BeginInit's order is load-bearing: the window registry is filled before the first window
// opens; the request context (the `server` setting as base address, no extra fields, the
// three hooks) is set and the 23 models listen to their data keys before the first request
// goes out, which the login window, opened last, sends while it loads.
#include "engine/Screen.h"

class ScreenView_Main : public engine::Screen {
  public:
    void BeginInit() override;
    void BeginExit() {}

    // The window registry (ModuleHelper::initModule).
    void initControllers();
    // The request context, then the models in the model order.
    void initModels();
    void initView() {}
};
