/*
 * Loads a material from its JSON file; the first step that fails returns null, so a material that
 * is returned has a shader.
 */
#include "engine/ui/Material.h"

#include "engine/Assets.h"

namespace engine::ui {

std::shared_ptr<Material> Material::load(const std::string& path) {
    auto json = assets::readJson(path);
    if (!json || !json->is_object()) return nullptr;
    auto name = json->find("shader");
    if (name == json->end() || !name->is_string()) return nullptr;
    auto shader = Shader::find(name->get<std::string>());
    if (!shader) return nullptr;
    return std::make_shared<Material>(std::move(shader));
}

}  // namespace engine::ui
