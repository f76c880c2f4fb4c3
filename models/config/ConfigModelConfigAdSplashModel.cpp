/*
 * Registers the splash ad table's data key, files its rows under their text Id, and draws one by
 * weight; clearing leaves nothing to draw from.
 */
#include "models/config/ConfigModelConfigAdSplashModel.h"

#include "framework/UpdateStyle.h"

void ConfigModelConfigAdSplashModel::initDataListener() {
    setDataListen(DATA_KEY, false, false);
}

void ConfigModelConfigAdSplashModel::updateCommandData(const engine::Json& obj) {
    UpdateStyle::keyed(confs, obj, &ConfigAdVo::Id);
}

std::optional<ConfigAdVo> ConfigModelConfigAdSplashModel::roundAd() const {
    return ConfigAdVo::roundAdConfig(confs);
}

void ConfigModelConfigAdSplashModel::clearConfigs() {
    confs.clear();
}
