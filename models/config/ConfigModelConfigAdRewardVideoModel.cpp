/*
 * Registers the reward video table's data key, files its rows under their text Id, and draws one
 * by weight, or nothing once the rows have been cleared.
 */
#include "models/config/ConfigModelConfigAdRewardVideoModel.h"

#include "framework/UpdateStyle.h"

void ConfigModelConfigAdRewardVideoModel::initDataListener() {
    setDataListen(DATA_KEY, false, false);
}

void ConfigModelConfigAdRewardVideoModel::updateCommandData(const engine::Json& obj) {
    UpdateStyle::keyed(confs, obj, &ConfigAdVo::Id);
}

std::optional<ConfigAdVo> ConfigModelConfigAdRewardVideoModel::roundAd() const {
    return ConfigAdVo::roundAdConfig(confs);
}

void ConfigModelConfigAdRewardVideoModel::clearConfigs() {
    confs.clear();
}
