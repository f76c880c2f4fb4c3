#pragma once
// Base of the scene renderers (particle systems, trails): what a drawing layer needs to
// order them among the UI canvases.
#include <string>

#include "engine/GameObject.h"

namespace engine {

class Renderer : public Component {
  public:
    // Renderers and canvases draw in ascending sort order.
    int sortingOrder = 0;
};

}  // namespace engine
