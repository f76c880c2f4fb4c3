/*
 * Files incoming activity time rows into confs under their Id.
 */
#include "models/config/ConfigActivityTimeModel.h"

#include "framework/UpdateStyle.h"

void ConfigActivityTimeModel::updateCommandData(const engine::Json& obj) {
    UpdateStyle::keyed(confs, obj, &ConfigActivityTimeVo::Id);
}
