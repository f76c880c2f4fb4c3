#pragma once
// A material: a shader to draw with. Graphics without a material use the default UI look.
#include <memory>
#include <string>

#include "engine/ui/Shader.h"

namespace engine::ui {

class Material {
  public:
    explicit Material(std::shared_ptr<const Shader> shader) : shader_(std::move(shader)) {}

    const std::shared_ptr<const Shader>& shader() const { return shader_; }
    std::string shaderName() const { return shader_ ? shader_->name() : std::string(); }

  private:
    std::shared_ptr<const Shader> shader_;
};

}  // namespace engine::ui
