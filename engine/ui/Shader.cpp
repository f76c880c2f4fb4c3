/*
 * Turns a shader name into a new Shader on each call, or null unless its JSON is an object.
 */
#include "engine/ui/Shader.h"

#include "engine/Assets.h"

namespace engine::ui {

std::shared_ptr<const Shader> Shader::find(const std::string& name) {
    if (name.empty()) return nullptr;
    auto json = assets::readJson("Shaders/" + name);
    if (!json || !json->is_object()) return nullptr;
    return std::make_shared<const Shader>(name, std::move(*json));
}

}  // namespace engine::ui
