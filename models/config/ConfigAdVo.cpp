/*
 * Picks one ad placement by weight and ties a placement's property names to its members.
 */
#include "models/config/ConfigAdVo.h"

#include "framework/CommonsFunc.h"

std::optional<ConfigAdVo> ConfigAdVo::roundAdConfig(const KeyedTable<std::string, ConfigAdVo>& datas) {
    // The pick needs only keys and weights, so these are copied in table order, which decides the
    // result when all weights are 0.
    KeyedTable<std::string, int32_t> weights;
    for (const auto& [id, vo] : datas) weights.put(id, vo.weight);
    const std::optional<std::string> picked = CommonsFunc::weightRound(weights);
    if (!picked) return std::nullopt;
    // The picked key came from datas, so its row is there.
    return datas.at(*picked);
}

const BaseVo::Table& ConfigAdVo::properties() const {
    static const Table table = Table::of<ConfigAdVo>({
        {"Id", &ConfigAdVo::Id},
        {"name", &ConfigAdVo::name},
        {"weight", &ConfigAdVo::weight},
        {"special_id", &ConfigAdVo::special_id},
        {"first_weight", &ConfigAdVo::first_weight},
        {"first_count", &ConfigAdVo::first_count},
    });
    return table;
}
