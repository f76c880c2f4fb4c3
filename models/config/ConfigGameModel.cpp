/*
 * Files incoming general setting rows into confs under their Id.
 */
#include "models/config/ConfigGameModel.h"

#include "framework/UpdateStyle.h"

void ConfigGameModel::updateCommandData(const engine::Json& obj) {
    UpdateStyle::keyed(confs, obj, &ConfigGameVo::Id);
}
