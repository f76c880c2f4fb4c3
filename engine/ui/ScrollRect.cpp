#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/ui/ScreenSpace.h"

namespace engine::ui {
namespace {

// The resistance of an elastic pull: moving `overStretch` beyond the edge shows as this much.
float rubber(float overStretch, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::fabs(overStretch) * 0.55f / viewSize + 1)) * viewSize *
           (overStretch < 0 ? -1.f : 1.f);
}

// A critically damped spring from `current` to `target` in about `smoothTime`.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    const float exp = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float out = target + (change + temp) * exp;
    // Do not overshoot the target.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = 0;
    }
    return out;
}

}  // namespace

GameObject* ScrollRect::view() const {
    if (auto v = viewport.get()) return v;
    return gameObject();
}

float ScrollRect::screenScale() const {
    GameObject* v = view();
    if (!v) return 1;
    Affine2 m = localToScreen(*v);
    const float s = std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
    return s > 0 ? s : 1;
}

Vec2 ScrollRect::position() const {
    GameObject* c = content.get();
    return c ? c->transform().anchoredPosition : Vec2{};
}

void ScrollRect::setPosition(Vec2 p) {
    GameObject* c = content.get();
    if (!c) return;
    Vec2& at = c->transform().anchoredPosition;
    if (horizontal) at.x = p.x;
    if (vertical) at.y = p.y;
}

Vec2 ScrollRect::offsetAt(Vec2 p) const {
    GameObject* c = content.get();
    GameObject* v = view();
    if (!c || !v) return {};
    // The content's rectangle in the viewport's space, with the content at `p`.
    Rect cr = c->rect();
    const Vec2 shift = p - c->transform().anchoredPosition;
    float cminX = cr.x + shift.x, cmaxX = cr.x + cr.width + shift.x;
    float cminY = cr.y + shift.y, cmaxY = cr.y + cr.height + shift.y;
    const float vw = v->rectWidth(), vh = v->rectHeight();
    const Vec2 pivot = c->transform().pivot;
    // Smaller than the viewport: as if it were as large, grown away from its pivot.
    if (cmaxX - cminX < vw) {
        const float excess = vw - (cmaxX - cminX);
        cminX -= excess * pivot.x;
        cmaxX += excess * (1 - pivot.x);
    }
    if (cmaxY - cminY < vh) {
        const float excess = vh - (cmaxY - cminY);
        cminY -= excess * pivot.y;
        cmaxY += excess * (1 - pivot.y);
    }
    Vec2 offset;
    if (horizontal) {
        if (cminX > 0)
            offset.x = -cminX;
        else if (cmaxX < vw)
            offset.x = vw - cmaxX;
    }
    if (vertical) {
        if (cmaxY < vh)
            offset.y = vh - cmaxY;
        else if (cminY > 0)
            offset.y = -cminY;
    }
    return offset;
}

Vec2 ScrollRect::outOfBounds() const {
    return offsetAt(position());
}

void ScrollRect::scrollToStart() {
    GameObject* c = content.get();
    GameObject* v = view();
    if (!c || !v) return;
    velocity_ = springVelocity_ = {};
    Rect cr = c->rect();
    Vec2 p = position();
    if (vertical) p.y += v->rectHeight() - (cr.y + cr.height);
    if (horizontal) p.x -= cr.x;
    setPosition(p);
    setPosition(p + outOfBounds());
}

void ScrollRect::onBeginDrag(const PointerEvent& e) {
    if (!content) return;
    dragging_ = true;
    velocity_ = springVelocity_ = {};
    const float s = screenScale();
    dragStartContent_ = prevPosition_ = position();
    // The drag begins where the pointer went down, so the first movement is not lost.
    dragStartPointer_ = {e.pressPosition.x / s, e.pressPosition.y / s};
    onDrag(e);
}

void ScrollRect::onDrag(const PointerEvent& e) {
    if (!dragging_ || !content) return;
    const float s = screenScale();
    const Vec2 pointer{e.position.x / s, e.position.y / s};
    Vec2 p = dragStartContent_ + (pointer - dragStartPointer_);
    const Vec2 offset = offsetAt(p);
    if (movementType == MovementType::Clamped) {
        p = p + offset;
    } else {
        GameObject* v = view();
        if (offset.x != 0) p.x = p.x + offset.x - rubber(offset.x, v->rectWidth());
        if (offset.y != 0) p.y = p.y + offset.y - rubber(offset.y, v->rectHeight());
    }
    setPosition(p);
}

void ScrollRect::onEndDrag(const PointerEvent&) {
    dragging_ = false;
}

void ScrollRect::onScroll(const PointerEvent& e) {
    if (!content) return;
    Vec2 d = e.scrollDelta * scrollSensitivity;
    // A vertical wheel scrolls a view that only goes sideways.
    if (!vertical && horizontal && d.x == 0) d.x = -d.y;
    // The wheel turned away from the user shows what lies above: the content moves down.
    Vec2 p = position() + Vec2{-d.x, -d.y};
    velocity_ = {};
    setPosition(p);
    setPosition(p + offsetAt(p));  // the wheel never pulls beyond the edges
}

void ScrollRect::update() {
    if (!content) return;
    const float dt = float(Engine::instance().deltaTime());
    if (dt <= 0) return;
    Vec2 p = position();
    if (dragging_) {
        // The speed of the drag, smoothed over the last frames.
        const Vec2 now{(p.x - prevPosition_.x) / dt, (p.y - prevPosition_.y) / dt};
        const float k = std::min(1.f, dt * 10);
        velocity_ = velocity_ + (now - velocity_) * k;
        prevPosition_ = p;
        return;
    }
    const Vec2 offset = outOfBounds();
    Vec2 next = p;
    for (int axis = 0; axis < 2; ++axis) {
        float& pos = axis == 0 ? next.x : next.y;
        float& vel = axis == 0 ? velocity_.x : velocity_.y;
        float& spring = axis == 0 ? springVelocity_.x : springVelocity_.y;
        const float off = axis == 0 ? offset.x : offset.y;
        if (off != 0 && movementType == MovementType::Elastic) {
            vel = 0;
            const float edge = pos + off;
            pos = smoothDamp(pos, edge, spring, elasticity, dt);
            // The last tenth of a unit is not worth frames of its own.
            if (std::fabs(edge - pos) < 0.1f) pos = edge, spring = 0;
        } else if (off != 0) {
            vel = 0;
            pos += off;
        } else if (inertia && vel != 0) {
            spring = 0;
            vel *= std::pow(decelerationRate, dt);
            if (std::fabs(vel) < 1) vel = 0;
            pos += vel * dt;
        } else {
            vel = spring = 0;
        }
    }
    if (!inertia) velocity_ = {};
    if (next == p) return;
    setPosition(next);
    // Gliding into an edge stops there (Clamped) or bounces back from it (Elastic).
    if (movementType == MovementType::Clamped) setPosition(next + outOfBounds());
    prevPosition_ = position();
}

void ScrollRect::onDisable() {
    dragging_ = false;
    velocity_ = springVelocity_ = {};
}

namespace {

const std::array<std::pair<const char*, ScrollRect::MovementType>, 2> kMovementTypes{
    {{"Elastic", ScrollRect::MovementType::Elastic}, {"Clamped", ScrollRect::MovementType::Clamped}}};

}  // namespace

void ScrollRect::registerType(ComponentRegistry& r) {
    r.add<ScrollRect>("ScrollRect")
        .field("content", &ScrollRect::content)
        .field("viewport", &ScrollRect::viewport)
        .field("horizontal", &ScrollRect::horizontal)
        .field("vertical", &ScrollRect::vertical)
        .property<std::string>("movementType",
                               [](ScrollRect& s, const std::string& name) {
                                   if (auto m = namedValue(kMovementTypes, name, "movement type"))
                                       s.movementType = *m;
                               })
        .field("elasticity", &ScrollRect::elasticity)
        .field("inertia", &ScrollRect::inertia)
        .field("decelerationRate", &ScrollRect::decelerationRate)
        .field("scrollSensitivity", &ScrollRect::scrollSensitivity);
}

}  // namespace engine::ui
