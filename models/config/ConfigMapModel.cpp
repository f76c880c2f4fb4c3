/*
 * Files incoming city rows into confs under their Id.
 */
#include "models/config/ConfigMapModel.h"

#include "framework/UpdateStyle.h"

void ConfigMapModel::updateCommandData(const engine::Json& obj) {
    UpdateStyle::keyed(confs, obj, &ConfigMapVo::Id);
}
