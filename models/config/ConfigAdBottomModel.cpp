/*
 * Registers the bottom ad table's data key, files its rows under their text Id, and picks one row
 * by weight or empties the table.
 */
#include "models/config/ConfigAdBottomModel.h"

#include "framework/UpdateStyle.h"

void ConfigAdBottomModel::initDataListener() {
    setDataListen(DATA_KEY, false, false);
}

void ConfigAdBottomModel::updateCommandData(const engine::Json& obj) {
    UpdateStyle::keyed(confs, obj, &ConfigAdVo::Id);
}

std::optional<ConfigAdVo> ConfigAdBottomModel::roundAd() const {
    return ConfigAdVo::roundAdConfig(confs);
}

void ConfigAdBottomModel::clearConfigs() {
    confs.clear();
}
