#include "models/UserEnemyResultModel.h"

#include "framework/UpdateStyle.h"

void UserEnemyResultModel::initDataListener() {
    setDataListen(DATA_KEY, false, false);
}

void UserEnemyResultModel::updateCommandData(const engine::Json& obj) {
    UpdateStyle::replace(data, obj);
}
