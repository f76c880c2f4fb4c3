#include "models/UserWheelModel.h"

#include <utility>

#include "framework/UpdateStyle.h"

void UserWheelModel::updateCommandData(const engine::Json& obj) {
    UpdateStyle::merge(data, obj);
}

void UserWheelModel::API_wheel(engine::Owner owner, std::function<void()> cb) {
    request("Advideo/wheel_reward", HttpFields{}, std::move(owner), std::move(cb));
}
