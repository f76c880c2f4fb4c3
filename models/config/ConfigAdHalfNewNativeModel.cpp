/*
 * Registers the half-screen ad table's data key, files arriving rows under their text Id, and
 * serves weighted picks from them until they are cleared.
 */
#include "models/config/ConfigAdHalfNewNativeModel.h"

#include "framework/UpdateStyle.h"

void ConfigAdHalfNewNativeModel::initDataListener() {
    setDataListen(DATA_KEY, false, false);
}

void ConfigAdHalfNewNativeModel::updateCommandData(const engine::Json& obj) {
    UpdateStyle::keyed(confs, obj, &ConfigAdVo::Id);
}

std::optional<ConfigAdVo> ConfigAdHalfNewNativeModel::roundAd() const {
    return ConfigAdVo::roundAdConfig(confs);
}

void ConfigAdHalfNewNativeModel::clearConfigs() {
    confs.clear();
}
