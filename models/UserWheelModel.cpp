#include "models/UserWheelModel.h"

#include "framework/UpdateStyle.h"

void UserWheelModel::initDataListener() {
    setDataListen(DATA_KEY, false, false);
}

void UserWheelModel::updateCommandData(const engine::Json& obj) {
    UpdateStyle::merge(data, obj);
}
