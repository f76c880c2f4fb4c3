#include "models/UserSessionModel.h"

#include "framework/UpdateStyle.h"

void UserSessionModel::initDataListener() {
    setDataListen("DATA_USER_SESSION", false, false);
}

void UserSessionModel::initDataVo() {
    data = UserSessionVo{};
}

void UserSessionModel::updateCommandData(const engine::Json& obj) {
    UpdateStyle::merge(data, obj);
}
