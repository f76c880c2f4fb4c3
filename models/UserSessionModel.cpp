#include "models/UserSessionModel.h"

#include "framework/UpdateStyle.h"

void UserSessionModel::initDataVo() {
    data = UserSessionVo{};
}

void UserSessionModel::updateCommandData(const engine::Json& obj) {
    UpdateStyle::merge(data, obj);
}
