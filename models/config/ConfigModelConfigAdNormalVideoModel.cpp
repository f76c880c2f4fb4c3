/*
 * Registers the full-screen video table's data key, files its rows under their text Id, and draws
 * one by weight from whatever rows are held at that moment.
 */
#include "models/config/ConfigModelConfigAdNormalVideoModel.h"

#include "framework/UpdateStyle.h"

void ConfigModelConfigAdNormalVideoModel::initDataListener() {
    setDataListen(DATA_KEY, false, false);
}

void ConfigModelConfigAdNormalVideoModel::updateCommandData(const engine::Json& obj) {
    UpdateStyle::keyed(confs, obj, &ConfigAdVo::Id);
}

std::optional<ConfigAdVo> ConfigModelConfigAdNormalVideoModel::roundAd() const {
    return ConfigAdVo::roundAdConfig(confs);
}

void ConfigModelConfigAdNormalVideoModel::clearConfigs() {
    confs.clear();
}
