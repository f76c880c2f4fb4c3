/*
 * Ages and extends the list of trail points once per update. Expired points go first, then the
 * pivot's screen position is compared with the newest point left.
 */
#include "engine/TrailRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/ui/ScreenSpace.h"

namespace engine {

void TrailRenderer::update() {
    double now = Engine::instance().time();
    // With `time` 5, a point born at 10 is kept at 15 and removed after that. An object at rest
    // gets a new point once its last one has expired.
    points_.erase(
        std::remove_if(points_.begin(), points_.end(), [&](const Point& p) { return now - p.born > time; }),
        points_.end());
    Rect r = gameObject()->rect();
    const Vec2 pivot = gameObject()->transform().pivot;
    Vec2 at = ui::localToScreen(*gameObject()).apply({pivot.x * r.width, pivot.y * r.height});
    if (!points_.empty()) {
        Vec2 d = at - points_.back().position;
        if (std::sqrt(d.x * d.x + d.y * d.y) < minVertexDistance) return;
    }
    points_.push_back({at, now});
}

void TrailRenderer::registerType(ComponentRegistry& r) {
    r.add<TrailRenderer>("TrailRenderer")
        .field("sortingOrder", &TrailRenderer::sortingOrder)
        .field("time", &TrailRenderer::time)
        .field("minVertexDistance", &TrailRenderer::minVertexDistance);
}

}  // namespace engine
