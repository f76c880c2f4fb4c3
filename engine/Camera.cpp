#include "engine/Camera.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {
// Enabled cameras in the order they were enabled.
std::vector<std::weak_ptr<Component>>& enabledCameras() {
    static std::vector<std::weak_ptr<Component>> list;
    return list;
}
}  // namespace

Camera* Camera::main() {
    auto& list = enabledCameras();
    std::erase_if(list, [](auto& w) { return w.expired(); });
    for (auto& w : list) {
        auto c = std::static_pointer_cast<Camera>(w.lock());
        if (c && c->isMain && c->isActiveAndEnabled()) return c.get();
    }
    return nullptr;
}

void Camera::onEnable() {
    enabledCameras().push_back(weak_from_this());
}

void Camera::onDisable() {
    auto& list = enabledCameras();
    std::erase_if(list, [this](auto& w) { return w.expired() || w.lock().get() == this; });
}

}  // namespace engine
