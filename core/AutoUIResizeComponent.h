#pragma once
// Sizes its rectangle to the design frame when the object wakes: 750 wide and as high as
// the screen's shape asks (or 1334 high and as wide as it asks, when the frame does not
// follow the width); with isFromAllScale, 750 wide and its height times its width ÷ 750.
#include <string>

#include "engine/GameObject.h"

namespace engine {
class ComponentRegistry;
}

class AutoUIResizeComponent : public engine::Component {
  public:
    float _hightRate = 0;
    float _widthRate = 0;
    bool isFromAllScale = false;

    void awake() override;
    std::string typeName() const override { return "AutoUIResizeComponent"; }
    // Registers the type with its template fields.
    static void registerType(engine::ComponentRegistry& registry);
};
