#pragma once
// A material: a shader to draw with. Graphics without a material use the default UI look.
// A material asset is a JSON file naming its shader: {"shader": "Custom/UI-Gray"}.
#include <memory>
#include <string>

#include "engine/ui/Shader.h"

namespace engine::ui {

class Material {
  public:
    explicit Material(std::shared_ptr<const Shader> shader) : shader_(std::move(shader)) {}

    const std::shared_ptr<const Shader>& shader() const { return shader_; }
    std::string shaderName() const { return shader_ ? shader_->name() : std::string(); }

    // The material asset at `path` ("Mat/HurtMat", ".json" implied), or null when there is
    // no such asset or its shader is missing.
    static std::shared_ptr<Material> load(const std::string& path);

  private:
    std::shared_ptr<const Shader> shader_;
};

}  // namespace engine::ui
