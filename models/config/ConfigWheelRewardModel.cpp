/*
 * Merges each incoming wheel reward update into the single record.
 */
#include "models/config/ConfigWheelRewardModel.h"

#include "framework/UpdateStyle.h"

void ConfigWheelRewardModel::updateCommandData(const engine::Json& obj) {
    UpdateStyle::merge(data, obj);
}
