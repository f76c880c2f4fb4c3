#pragma once
// The start object of the main part: announces the start of the main code.
#include "engine/GameStart.h"

class MainGameStart : public engine::GameStart {
  public:
    void start() override;
    void update() override {}
    void lateUpdate() override {}
};
