/*
 * Derives one uniform scale from the area to fill, then writes it to the transform together with a
 * size of area divided by scale, so that size times scale gives the area again.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"

namespace engine::ui {

float CanvasScaler::scaleFor(Vec2 reference, float match, Vec2 area) {
    // A scale of 1 keeps the logarithms defined and the divisions in apply() away from zero.
    if (reference.x <= 0 || reference.y <= 0 || area.x <= 0 || area.y <= 0) return 1;
    const float byWidth = std::log2(area.x / reference.x);
    const float byHeight = std::log2(area.y / reference.y);
    // Reference 750x1334, area 1500x1334 and match 0.5 give logs 1 and 0, blended to 0.5, so the
    // scale is about 1.41.
    return std::exp2(lerp(byWidth, byHeight, clamp01(match)));
}

void CanvasScaler::apply() {
    GameObject* o = gameObject();
    if (!o) return;
    auto& eng = Engine::instance();
    Vec2 area{float(eng.screenWidth()), float(eng.screenHeight())};
    if (GameObject* parent = o->parent()) area = {parent->rectWidth(), parent->rectHeight()};
    const float s = scaleFor(referenceResolution, matchWidthOrHeight, area);
    Transform& t = o->transform();
    t.anchorMin = t.anchorMax = t.pivot = {0.5f, 0.5f};
    t.anchoredPosition = {0, 0};
    t.sizeDelta = {area.x / s, area.y / s};
    t.localScale = {s, s, 1};
    t.localEulerAngles = {0, 0, 0};
}

void CanvasScaler::registerType(ComponentRegistry& r) {
    r.add<CanvasScaler>("CanvasScaler")
        .field("referenceResolution", &CanvasScaler::referenceResolution)
        .field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
}

}  // namespace engine::ui
