#pragma once
// Clips everything under its object to the object's rectangle: graphics below it are drawn
// only inside it, and the pointer hits them only there. The object's own graphics are not
// clipped by it. Masks nest: a graphic under two masks shows where both overlap. A rotated
// mask clips to the upright box around its rectangle on the screen.
#include <array>
#include <optional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"

namespace engine::ui {

class RectMask : public Component {
  public:
    std::string typeName() const override { return "RectMask"; }

    // The upright box around a quad on the screen.
    static Rect bounds(const std::array<Vec2, 4>& quad);
    // The overlap of two boxes (of no size when they do not meet).
    static Rect intersect(const Rect& a, const Rect& b);
    // The clip for the children of `object`: `inherited` narrowed by an enabled RectMask on
    // it, whose rectangle lands on the screen as `quad`.
    static std::optional<Rect> clipForChildren(const GameObject& object, const std::array<Vec2, 4>& quad,
                                               const std::optional<Rect>& inherited);
    static bool contains(const Rect& clip, Vec2 point);
};

}  // namespace engine::ui
