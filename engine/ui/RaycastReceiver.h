#pragma once
// Placed beside a canvas, makes the graphics of that canvas (those whose nearest canvas it
// is) hit-testable by the pointer. A canvas without one lets the pointer pass through.
#include <string>

#include "engine/GameObject.h"

namespace engine::ui {

class RaycastReceiver : public Component {
  public:
    std::string typeName() const override { return "RaycastReceiver"; }
};

}  // namespace engine::ui
