#include "models/UserWheelModel.h"

#include <utility>

#include "framework/UpdateStyle.h"

void UserWheelModel::initDataListener() {
    setDataListen(DATA_KEY, false, false);
}

void UserWheelModel::updateCommandData(const engine::Json& obj) {
    UpdateStyle::merge(data, obj);
}

void UserWheelModel::API_wheel(std::function<void()> cb) {
    request("Advideo/wheel_reward", HttpFields{}, std::move(cb));
}
