#include "models/UserEnemyResultModel.h"

#include <utility>

#include "framework/UpdateStyle.h"

void UserEnemyResultModel::updateCommandData(const engine::Json& obj) {
    UpdateStyle::replace(data, obj);
}

void UserEnemyResultModel::API_enemy(const std::string& type, int32_t seat, engine::Owner owner,
                                     std::function<void()> cb) {
    request("Slot/enemy", HttpFields{{"type", type}, {"seat", int64_t(seat)}}, std::move(owner),
            std::move(cb));
}
