#pragma once
// The readable name of a type for logs ("AlertWindowView", "engine::ui::Text").
#include <string>
#include <typeinfo>

namespace engine {

std::string readableTypeName(const std::type_info& type);

}  // namespace engine
