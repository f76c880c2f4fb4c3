/*
 * Tracks enabled cameras in one process-wide list of weak references, from which the main camera
 * is chosen, and projects world points to pixels. Enabling appends, so a camera that is disabled
 * and enabled again goes behind the others.
 */
#include "engine/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/Engine.h"
#include "engine/WorldSpace.h"

namespace engine {

namespace {
// Enabled cameras in the order they were enabled.
std::vector<std::weak_ptr<Component>>& enabledCameras() {
    static std::vector<std::weak_ptr<Component>> list;
    return list;
}
}  // namespace

// The pointer returned does not own the camera, so look it up again rather than keep it.
Camera* Camera::main() {
    auto& list = enabledCameras();
    std::erase_if(list, [](auto& w) { return w.expired(); });
    for (auto& w : list) {
        auto c = std::static_pointer_cast<Camera>(w.lock());
        if (c && c->isMain && c->isActiveAndEnabled()) return c.get();
    }
    return nullptr;
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
    const Engine& e = Engine::instance();
    const float w = float(e.screenWidth()), h = float(e.screenHeight());
    const Vec3 eye = gameObject() ? worldPosition(*gameObject()) : Vec3{};
    // Height 720 and size 5 give 72 pixels per unit, on both axes; a size of 0 or less puts every
    // point at the screen's centre.
    const float unitsToPixels = orthographicSize > 0 ? h / (2 * orthographicSize) : 0;
    return {(world.x - eye.x) * unitsToPixels + w / 2, (world.y - eye.y) * unitsToPixels + h / 2,
            world.z - eye.z};
}

void Camera::onEnable() {
    enabledCameras().push_back(weak_from_this());
}

void Camera::onDisable() {
    auto& list = enabledCameras();
    std::erase_if(list, [this](auto& w) { return w.expired() || w.lock().get() == this; });
}

}  // namespace engine
