#pragma once
// The one JSON tree type of the program. Objects keep their member order.
#include <nlohmann/json.hpp>

namespace engine {
using Json = nlohmann::ordered_json;
}  // namespace engine
