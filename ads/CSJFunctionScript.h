#pragma once
#include "engine/Math.h"

class CSJFunctionScript {
  public:
    static inline engine::Vec2 screenSize;
};
