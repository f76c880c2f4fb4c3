#pragma once
// Colours a UI graphic with a vertical gradient: the top of its mesh toward topColor, the
// bottom toward bottomColor, each blended half and half with the graphic's own colour.
#include <string>

#include "engine/Math.h"
#include "engine/ui/MeshEffect.h"

namespace engine {
class ComponentRegistry;
}

class TextGradient : public engine::ui::MeshEffect {
  public:
    engine::Color32 topColor{255, 255, 255, 255};
    engine::Color32 bottomColor{0, 0, 0, 255};

    void modifyMesh(engine::ui::VertexList& vh) override;
    std::string typeName() const override { return "TextGradient"; }
    // Registers the type with its template fields.
    static void registerType(engine::ComponentRegistry& registry);
};
