/*
 * Takes the highest sorting order among the active canvases on the object and its ancestors, then
 * gives its renderers or its own canvas an order just above that. Canvases lifted by this same
 * component are left out of the search, so lifted orders do not add up. Trails and particles are
 * cleared last, once the order is set.
 */
#include "core/ParticalDepth.h"

#include <algorithm>

#include "engine/ComponentRegistry.h"
#include "engine/ParticleSystem.h"
#include "engine/TrailRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RaycastReceiver.h"

using engine::GameObject;
using engine::ui::Canvas;

namespace {

// Covers the object's own canvas too, so a repeated call is stable: under a canvas at 10 it gets
// 12 again, not 14.
bool carriesCanvasDepth(const GameObject& o) {
    auto d = o.getComponent<ParticalDepth>();
    return d && d->isCanvas;
}

}  // namespace

void ParticalDepth::updateLayerIndex(int layerIndex) {
    GameObject* self = gameObject();
    if (!self) return;
    int base = 0;
    bool counted = false;
    for (GameObject* o = self; o; o = o->parent()) {
        if (!o->activeInHierarchy()) continue;
        for (auto& c : o->components()) {
            auto* canvas = dynamic_cast<Canvas*>(c.get());
            if (!canvas || canvas->destroyed() || carriesCanvasDepth(*o)) continue;
            counted = true;
            base = std::max(base, canvas->sortingOrder);
        }
    }
    // Without a counted canvas the base stays 0 even for a positive index, and the call ends below
    // with nothing set or cleared.
    if (layerIndex > 0 && counted) base = layerIndex;
    if (base <= 0) return;

    // isPartical wins when both flags are set. Canvases at 5 and 12 with index -1 give 13, or 15
    // with isOnTheCanvas.
    if (isPartical) {
        int order = layerIndex > 0 ? layerIndex : base + (isOnTheCanvas ? 3 : 1);
        for (auto& r : self->getComponentsInChildren<engine::Renderer>(false)) r->sortingOrder = order;
    } else if (isCanvas) {
        auto canvas = self->getComponent<Canvas>();
        if (!canvas) canvas = self->addComponent<Canvas>();
        canvas->overrideSorting = true;
        canvas->sortingOrder = layerIndex > 0 ? layerIndex : base + (isOnTheCanvas ? 3 : 2);
        if (!self->getComponent<engine::ui::RaycastReceiver>())
            self->addComponent<engine::ui::RaycastReceiver>();
    }
    for (auto& t : self->getComponentsInChildren<engine::TrailRenderer>(false)) t->clear();
    for (auto& p : self->getComponentsInChildren<engine::ParticleSystem>(false)) p->clear();
}

void ParticalDepth::registerType(engine::ComponentRegistry& registry) {
    registry.add<ParticalDepth>("ParticalDepth")
        .field("isCanvas", &ParticalDepth::isCanvas)
        .field("isPartical", &ParticalDepth::isPartical)
        .field("isOnTheCanvas", &ParticalDepth::isOnTheCanvas);
}
