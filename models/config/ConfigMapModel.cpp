#include "models/config/ConfigMapModel.h"

#include "framework/UpdateStyle.h"

void ConfigMapModel::initDataListener() {
    setDataListen(DATA_KEY, false, false);
}

void ConfigMapModel::updateCommandData(const engine::Json& obj) {
    UpdateStyle::keyed(confs, obj, &ConfigMapVo::Id);
}
