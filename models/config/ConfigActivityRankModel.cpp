#include "models/config/ConfigActivityRankModel.h"

#include "framework/UpdateStyle.h"

void ConfigActivityRankModel::updateCommandData(const engine::Json& obj) {
    UpdateStyle::keyed(confs, obj, &ConfigActivityRankVo::Id);
}
