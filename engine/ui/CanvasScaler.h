#pragma once
// Maps a design frame onto the screen, as a phone game's canvas scaler does: the object's
// rectangle becomes the reference size widened or heightened to the screen's aspect, and
// is scaled about its centre so that it covers the screen (its parent's rectangle, for an
// object that has a parent) exactly. Everything under it is laid out in design units and
// lands on the screen scaled, for drawing and for pointer hits alike.
//
// `matchWidthOrHeight` picks the side that keeps its design length: 0 the width (the height
// follows the screen's aspect), 1 the height; values between blend the two scales
// logarithmically. The object's anchors, pivot, position, size and scale are driven: they
// are set when the scaler wakes, is enabled, on every frame and on apply().
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"

namespace engine {
class ComponentRegistry;
}

namespace engine::ui {

class CanvasScaler : public Component {
  public:
    Vec2 referenceResolution{750, 1334};
    float matchWidthOrHeight = 0;

    // Screen pixels per design unit for an area of `area` pixels.
    static float scaleFor(Vec2 reference, float match, Vec2 area);
    // Lays the object out now (for the screen size in force).
    void apply();

    void awake() override { apply(); }
    void onEnable() override { apply(); }
    void update() override { apply(); }
    std::string typeName() const override { return "CanvasScaler"; }
    // Registers the type with its template fields.
    static void registerType(ComponentRegistry& registry);
};

}  // namespace engine::ui
