/*
 * Finds the canvas that governs an object by walking up its parents, and derives the draw order
 * from the same walk. renderOrder() climbs canvas by canvas until one overrides sorting or has no
 * parent canvas.
 */
#include "engine/ui/Canvas.h"

#include "engine/ComponentRegistry.h"

namespace engine::ui {

Canvas* Canvas::nearest(const GameObject* object) {
    for (const GameObject* o = object; o; o = o->parent()) {
        // Only this object is passed over; an active one further up can still supply the canvas.
        if (!o->activeSelf()) continue;
        for (auto& c : o->components())
            if (auto* canvas = dynamic_cast<Canvas*>(c.get());
                canvas && canvas->enabled() && !canvas->destroyed())
                return canvas;
    }
    return nullptr;
}

Canvas* Canvas::parentCanvas() const {
    const GameObject* o = gameObject();
    return o ? nearest(o->parent()) : nullptr;
}

int Canvas::renderOrder() const {
    if (overrideSorting) return sortingOrder;
    Canvas* parent = parentCanvas();
    return parent ? parent->renderOrder() : sortingOrder;
}

void Canvas::registerType(ComponentRegistry& r) {
    r.add<Canvas>("Canvas")
        .field("sortingOrder", &Canvas::sortingOrder)
        .field("overrideSorting", &Canvas::overrideSorting);
}

}  // namespace engine::ui
