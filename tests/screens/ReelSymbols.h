#pragma once
// The symbol a reel's image shows: the last part of its sprite's path ("item4"), or the
// empty text without a sprite.
#include <string>

#include "engine/ui/Image.h"

inline std::string symbolOf(const engine::ui::Image* image) {
    const auto& sprite = image->sprite();
    if (!sprite) return "";
    const std::string& path = sprite->path();
    return path.substr(path.rfind('/') + 1);
}
