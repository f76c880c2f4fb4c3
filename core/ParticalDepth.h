#pragma once
// Lifts the particle renderers under its object (isPartical), or a canvas of its own
// (isCanvas), above the sort order of the canvases around it, and clears its trails and
// particles.
#include <string>

#include "engine/GameObject.h"

namespace engine {
class ComponentRegistry;
}

class ParticalDepth : public engine::Component {
  public:
    bool isCanvas = false;
    bool isPartical = false;
    bool isOnTheCanvas = false;

    // -1: the order comes from the canvases above; a positive value is used as it is.
    void updateLayerIndex(int layerIndex);

    void start() override { updateLayerIndex(-1); }
    std::string typeName() const override { return "ParticalDepth"; }
    // Registers the type with its template fields.
    static void registerType(engine::ComponentRegistry& registry);
};
