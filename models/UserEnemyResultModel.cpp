#include "models/UserEnemyResultModel.h"

#include <utility>

#include "framework/UpdateStyle.h"

void UserEnemyResultModel::initDataListener() {
    setDataListen(DATA_KEY, false, false);
}

void UserEnemyResultModel::updateCommandData(const engine::Json& obj) {
    UpdateStyle::replace(data, obj);
}

void UserEnemyResultModel::API_enemy(const std::string& type, int32_t seat, std::function<void()> cb) {
    request("Slot/enemy", HttpFields{{"type", type}, {"seat", int64_t(seat)}}, std::move(cb));
}
