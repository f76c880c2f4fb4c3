#include "models/RankModel.h"

#include "framework/UpdateStyle.h"

void RankModel::initDataListener() {
    setDataListen(DATA_KEY, false, false);
}

void RankModel::updateCommandData(const engine::Json& obj) {
    UpdateStyle::keyed(ranks, obj, &RankVo::rank_index);
}
