/*
 * Composes rectangle layout and 2D affine maps along the parent links to place UI objects on the
 * screen. localToScreen recurses up to the root, lays the object out in its parent's size and
 * multiplies the maps so that the innermost applies first. The corner and centre helpers push
 * points of the object's own rectangle through that result, and quadContains tests a point against
 * such corners.
 */
#include "engine/ui/ScreenSpace.h"

#include <cmath>
#include <numbers>

#include "engine/Engine.h"

namespace engine::ui {

Affine2 Affine2::operator*(const Affine2& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

std::optional<Affine2> Affine2::inverse() const {
    float det = a * d - b * c;
    // A zero scale on either axis flattens the map and makes the determinant 0, so there is no
    // inverse to return.
    if (std::fabs(det) < 1e-12f) return std::nullopt;
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return Affine2{ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Rect layoutRect(const Transform& t, Vec2 parentSize) {
    float minX = t.anchorMin.x * parentSize.x;
    float maxX = t.anchorMax.x * parentSize.x;
    float minY = t.anchorMin.y * parentSize.y;
    float maxY = t.anchorMax.y * parentSize.y;
    float w = (maxX - minX) + t.sizeDelta.x;
    float h = (maxY - minY) + t.sizeDelta.y;
    // Anchors 0 and 1 in a parent 200 wide, sizeDelta -20 and pivot 0.5 give w 180, px 100 and a
    // left edge at 10.
    float px = minX + (maxX - minX) * t.pivot.x + t.anchoredPosition.x;
    float py = minY + (maxY - minY) * t.pivot.y + t.anchoredPosition.y;
    return {px - t.pivot.x * w, py - t.pivot.y * h, w, h};
}

Affine2 toParentSpace(const Transform& t, const Rect& r) {
    float px = r.x + t.pivot.x * r.width;
    float py = r.y + t.pivot.y * r.height;
    float rad = t.localEulerAngles.z * float(std::numbers::pi) / 180.f;
    float cs = std::cos(rad), sn = std::sin(rad);
    float sx = t.localScale.x, sy = t.localScale.y;
    // translate(pivot) * rotate * scale * translate(-pivot offset)
    Affine2 m{cs * sx, sn * sx, -sn * sy, cs * sy, px, py};
    // Brings the pivot to the origin first, so rotation and scale leave it in place.
    Affine2 back{1, 0, 0, 1, -t.pivot.x * r.width, -t.pivot.y * r.height};
    return m * back;
}

Affine2 localToScreen(const GameObject& object) {
    const GameObject* parent = object.parent();
    Vec2 parentSize{float(Engine::instance().screenWidth()), float(Engine::instance().screenHeight())};
    Affine2 outer;
    if (parent) {
        Rect pr = parent->rect();
        parentSize = {pr.width, pr.height};
        outer = localToScreen(*parent);
    }
    Rect r = layoutRect(object.transform(), parentSize);
    return outer * toParentSpace(object.transform(), r);
}

std::array<Vec2, 4> screenCorners(const GameObject& object) {
    Affine2 m = localToScreen(object);
    Rect r = object.rect();
    return {m.apply({0, 0}), m.apply({0, r.height}), m.apply({r.width, r.height}), m.apply({r.width, 0})};
}

Vec2 screenCenter(const GameObject& object) {
    Rect r = object.rect();
    return localToScreen(object).apply({r.width / 2, r.height / 2});
}

bool quadContains(const std::array<Vec2, 4>& q, Vec2 p) {
    auto cross = [](Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); };
    float area = cross(q[0], q[1], q[2]) + cross(q[0], q[2], q[3]);
    // A quad shrunk to one point makes every cross product 0 and would otherwise hold every point.
    if (std::fabs(area) < 1e-9f) return false;
    bool anyPos = false, anyNeg = false;
    for (int i = 0; i < 4; ++i) {
        float c = cross(q[i], q[(i + 1) % 4], p);
        if (c > 1e-6f) anyPos = true;
        if (c < -1e-6f) anyNeg = true;
    }
    // Accepts either winding, since a negative scale on one axis reverses the corners' order.
    return !(anyPos && anyNeg);
}

}  // namespace engine::ui
