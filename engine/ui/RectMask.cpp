/*
 * Computes the clip passed down to an object's children: the upright box around the mask's screen
 * quad, cut by the clip inherited from above.
 */
#include "engine/ui/RectMask.h"

#include <algorithm>

namespace engine::ui {

Rect RectMask::bounds(const std::array<Vec2, 4>& q) {
    float x0 = q[0].x, x1 = q[0].x, y0 = q[0].y, y1 = q[0].y;
    for (const Vec2& p : q) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Negative sizes become 0: spans 0 to 10 and 15 to 20 give x 15, width 0.
Rect RectMask::intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

std::optional<Rect> RectMask::clipForChildren(const GameObject& object, const std::array<Vec2, 4>& quad,
                                              const std::optional<Rect>& inherited) {
    bool masks = false;
    for (auto& c : object.components())
        if (dynamic_cast<RectMask*>(c.get()) && c->enabled() && !c->destroyed()) masks = true;
    // No clip at all stays distinct from an empty clip, which hides everything.
    if (!masks) return inherited;
    Rect own = bounds(quad);
    return inherited ? intersect(*inherited, own) : own;
}

// Edges count as inside, but a clip of no size contains nothing, not even its own corner.
bool RectMask::contains(const Rect& clip, Vec2 p) {
    return p.x >= clip.x && p.x <= clip.x + clip.width && p.y >= clip.y && p.y <= clip.y + clip.height &&
           clip.width > 0 && clip.height > 0;
}

}  // namespace engine::ui
