#pragma once
// The start object of the updatable part: announces its start and marks it awake.
#include "engine/GameStart.h"

class HotFixGameStart : public engine::GameStart {
  public:
    // False until a HotFixGameStart has started.
    static inline bool IsAwake = false;

    void start() override;
    void update() override {}
    void lateUpdate() override {}
};
