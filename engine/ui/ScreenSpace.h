#pragma once
// Where UI rectangles land on the screen.
//
// Screen points are pixels with the origin at the lower-left corner of the screen and y
// pointing up, the same frame in which a root object's rectangle is laid out. An object's
// own space has its origin at the lower-left corner of its rectangle, in unscaled units.
// Going from an object to its parent applies, about the object's pivot, its local scale
// (x and y) and its rotation about z; rotations about x and y are not projected.
// UI objects are placed by their rectangle fields; localPosition does not move them.
#include <array>
#include <optional>

#include "engine/GameObject.h"
#include "engine/Math.h"

namespace engine::ui {

// x' = a x + c y + tx, y' = b x + d y + ty.
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // This transform after `inner`.
    Affine2 operator*(const Affine2& inner) const;
    std::optional<Affine2> inverse() const;
};

// The rectangle of a transform laid out in a parent rectangle of `parentSize` (lower-left at 0, 0).
Rect layoutRect(const Transform& t, Vec2 parentSize);
// From an object's own space into its parent's own space (the screen for a root), given the
// object's rectangle there.
Affine2 toParentSpace(const Transform& t, const Rect& rectInParent);
// From an object's own space to screen pixels.
Affine2 localToScreen(const GameObject& object);
// The rectangle's corners on the screen: lower-left, upper-left, upper-right, lower-right.
std::array<Vec2, 4> screenCorners(const GameObject& object);
Vec2 screenCenter(const GameObject& object);
// True when `point` lies inside the quad (edges included); a quad of no area holds nothing.
bool quadContains(const std::array<Vec2, 4>& quad, Vec2 point);

}  // namespace engine::ui
