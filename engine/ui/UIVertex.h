#pragma once
// One vertex of a UI graphic's mesh: position in the graphic's own space relative to its
// pivot, an 8-bit colour and a texture coordinate in [0, 1].
#include <vector>

#include "engine/Math.h"

namespace engine::ui {

struct UIVertex {
    Vec3 position;
    Color32 color;
    Vec2 uv;
};

using VertexList = std::vector<UIVertex>;

// Channel-wise interpolation of 8-bit colours, the factor clamped to [0, 1] and each
// channel truncated toward zero.
inline Color32 lerpColor32(Color32 a, Color32 b, float t) {
    t = clamp01(t);
    auto ch = [t](unsigned char x, unsigned char y) {
        return static_cast<unsigned char>(float(x) + (float(y) - float(x)) * t);
    };
    return {ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b), ch(a.a, b.a)};
}

inline Color32 toColor32(const Color& c) {
    auto ch = [](float v) { return static_cast<unsigned char>(clamp01(v) * 255.f + 0.5f); };
    return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

inline Color toColor(Color32 c) {
    return {c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f};
}

}  // namespace engine::ui
