/*
 * Binds the ranking row's keys to the record's fields; a field missing from this table is not
 * filled from rows.
 */
#include "models/RankVo.h"

const BaseVo::Table& RankVo::properties() const {
    static const Table table = Table::of<RankVo>({
        {"id", &RankVo::id},
        {"user_id", &RankVo::user_id},
        {"time_key", &RankVo::time_key},
        {"score", &RankVo::score},
        {"rank_index", &RankVo::rank_index},
        {"reward_item", &RankVo::reward_item},
        {"user_name", &RankVo::user_name},
        {"head_url", &RankVo::head_url},
    });
    return table;
}
