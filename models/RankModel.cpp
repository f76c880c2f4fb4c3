/*
 * Files ranking rows by their index and empties the list before asking for a new one.
 */
#include "models/RankModel.h"

#include <utility>

#include "framework/UpdateStyle.h"

void RankModel::updateCommandData(const engine::Json& obj) {
    UpdateStyle::keyed(ranks, obj, &RankVo::rank_index);
}

void RankModel::API_rank(engine::Owner owner, std::function<void()> cb) {
    // Rows replace only entries of the same index, so a shorter new ranking would otherwise keep
    // the old tail.
    ranks.clear();
    request("Slot/rank", HttpFields{}, std::move(owner), std::move(cb));
}
