#include "models/config/ConfigSlotTimerModel.h"

#include "framework/UpdateStyle.h"

void ConfigSlotTimerModel::initDataListener() {
    setDataListen(DATA_KEY, false, false);
}

void ConfigSlotTimerModel::updateCommandData(const engine::Json& obj) {
    UpdateStyle::keyed(confs, obj, &ConfigSlotTimerVo::Id);
}
