/*
 * Files incoming task rows into confs under their Id.
 */
#include "models/config/ConfigTaskModel.h"

#include "framework/UpdateStyle.h"

void ConfigTaskModel::updateCommandData(const engine::Json& obj) {
    UpdateStyle::keyed(confs, obj, &ConfigTaskVo::Id);
}
