#include "core/TextGradient.h"

#include <algorithm>

#include "engine/ComponentRegistry.h"

using engine::Color32;

void TextGradient::modifyMesh(engine::ui::VertexList& vh) {
    if (vh.empty()) return;
    float minY = vh[0].position.y, maxY = vh[0].position.y;
    for (auto& v : vh) {
        minY = std::min(minY, v.position.y);
        maxY = std::max(maxY, v.position.y);
    }
    const Color32 c0 = vh[0].color;
    auto half = [](unsigned char a, unsigned char b) { return static_cast<unsigned char>((a + b) / 2); };
    const Color32 top{half(topColor.r, c0.r), half(topColor.g, c0.g), half(topColor.b, c0.b), 255};
    const Color32 bottom{half(bottomColor.r, c0.r), half(bottomColor.g, c0.g), half(bottomColor.b, c0.b),
                         255};
    const float height = maxY - minY;
    for (auto& v : vh) {
        // A flat mesh has no height to spread over; it takes the top colour.
        float t = height > 0 ? (v.position.y - minY) / height : 1.f;
        v.color = engine::ui::lerpColor32(bottom, top, t);
    }
}

void TextGradient::registerType(engine::ComponentRegistry& registry) {
    registry.add<TextGradient>("TextGradient")
        .field("topColor", &TextGradient::topColor)
        .field("bottomColor", &TextGradient::bottomColor);
}
