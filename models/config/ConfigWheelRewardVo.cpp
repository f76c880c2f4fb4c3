/*
 * Parses the wheel's weight text into a keyed table and exposes that derived table beside the
 * stored fields.
 */
#include "models/config/ConfigWheelRewardVo.h"

#include <string_view>

#include "core/NumberText.h"

// Lets the derived property show as a JSON object in the property table.
static void to_json(engine::Json& j, const KeyedTable<std::string, int32_t>& table) {
    // Set first so that an empty table shows as an empty object, not as null.
    j = engine::Json::object();
    for (const auto& [key, weight] : table) j[key] = weight;
}

KeyedTable<std::string, int32_t> ConfigWheelRewardVo::RandomXX() const {
    KeyedTable<std::string, int32_t> weights;
    if (!random) return weights;
    std::string_view rest = *random;
    while (!rest.empty()) {
        const auto comma = rest.find(',');
        std::string_view piece = rest.substr(0, comma);
        // The last piece has no comma; npos + 1 would wrap to 0 and parse the same text forever.
        rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
        const auto colon = piece.find(':');
        if (colon == std::string_view::npos) continue;
        std::string_view weightText = piece.substr(colon + 1);
        // Stops at a second colon, so "a:5:9" gives a the weight 5.
        weightText = weightText.substr(0, weightText.find(':'));
        if (auto weight = NumberText::toInt32(weightText))
            weights.put(std::string(piece.substr(0, colon)), *weight);
    }
    return weights;
}

const BaseVo::Table& ConfigWheelRewardVo::properties() const {
    static const Table table = Table::of<ConfigWheelRewardVo>({
        {"Id", &ConfigWheelRewardVo::Id},
        {"random", &ConfigWheelRewardVo::random},
        {"items", &ConfigWheelRewardVo::items},
        {"RandomXX", &ConfigWheelRewardVo::RandomXX},
    });
    return table;
}
