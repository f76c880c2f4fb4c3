#include "models/config/ConfigActivityRankVo.h"

const BaseVo::Table& ConfigActivityRankVo::properties() const {
    static const Table table = Table::of<ConfigActivityRankVo>({
        {"Id", &ConfigActivityRankVo::Id},
        {"rank_index", &ConfigActivityRankVo::rank_index},
        {"rewards", &ConfigActivityRankVo::rewards},
    });
    return table;
}
