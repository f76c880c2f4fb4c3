/*
 * Files incoming sign-in reward rows into confs under their Id.
 */
#include "models/config/ConfigDailyRewardModel.h"

#include "framework/UpdateStyle.h"

void ConfigDailyRewardModel::updateCommandData(const engine::Json& obj) {
    UpdateStyle::keyed(confs, obj, &ConfigDailyRewardVo::Id);
}
