#pragma once
// A named shader: a description that the drawing layer reads, kept as an asset at
// "Shaders/<name>.json" (for example "Shaders/Custom/UI-Gray.json").
#include <memory>
#include <string>

#include "engine/Json.h"

namespace engine::ui {

class Shader {
  public:
    Shader(std::string name, Json properties) : name_(std::move(name)), properties_(std::move(properties)) {}

    const std::string& name() const { return name_; }
    const Json& properties() const { return properties_; }

    // The shader of that name, or null when there is no such asset (or it is not valid JSON).
    static std::shared_ptr<const Shader> find(const std::string& name);

  private:
    std::string name_;
    Json properties_;
};

}  // namespace engine::ui
