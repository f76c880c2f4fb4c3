#include "models/RankModel.h"

#include <utility>

#include "framework/UpdateStyle.h"

void RankModel::initDataListener() {
    setDataListen(DATA_KEY, false, false);
}

void RankModel::updateCommandData(const engine::Json& obj) {
    UpdateStyle::keyed(ranks, obj, &RankVo::rank_index);
}

void RankModel::API_rank(std::function<void()> cb) {
    ranks.clear();
    request("Slot/rank", HttpFields{}, std::move(cb));
}
