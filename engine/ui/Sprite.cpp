#include "engine/ui/Sprite.h"

#include "engine/Assets.h"

namespace engine::ui {

std::shared_ptr<const Sprite> Sprite::load(const std::string& path) {
    if (path.empty()) return nullptr;
    auto file = assets::locate(path, {".png", ".jpg"});
    if (!file) return nullptr;
    return std::make_shared<const Sprite>(path, *file);
}

}  // namespace engine::ui
