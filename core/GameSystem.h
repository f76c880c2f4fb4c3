#pragma once
// A scene behaviour of the start scene with nothing to do.
#include <string>

#include "engine/GameObject.h"

class GameSystem : public engine::Component {
  public:
    std::string typeName() const override { return "GameSystem"; }
};
