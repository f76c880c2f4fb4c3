#pragma once
// The city's controller: the city lies on the bottom layer; its row in the window table
// (screens/GameRoot.cpp) closes every other window when it opens, shows it without the
// pop-in and unloads it on close.
#include "framework/BaseController.h"

class CityController : public BaseController {
  public:
    void init() override { layer = engine::WindowLayer::Bottom; }
};
