#include "models/config/ConfigDailyRewardModel.h"

#include "framework/UpdateStyle.h"

void ConfigDailyRewardModel::initDataListener() {
    setDataListen(DATA_KEY, false, false);
}

void ConfigDailyRewardModel::updateCommandData(const engine::Json& obj) {
    UpdateStyle::keyed(confs, obj, &ConfigDailyRewardVo::Id);
}
