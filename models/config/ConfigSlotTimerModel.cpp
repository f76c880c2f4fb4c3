/*
 * Files incoming spin level rows into confs under their Id.
 */
#include "models/config/ConfigSlotTimerModel.h"

#include "framework/UpdateStyle.h"

void ConfigSlotTimerModel::updateCommandData(const engine::Json& obj) {
    UpdateStyle::keyed(confs, obj, &ConfigSlotTimerVo::Id);
}
