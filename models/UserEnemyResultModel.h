#pragma once
// The result of the last attack or raid ("DATA_ENEMY_ACTION_RESULT"): each row replaces
// `data` as a whole.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/Json.h"
#include "framework/BaseModel.h"
#include "models/UserEnemyResultVo.h"

class UserEnemyResultModel : public BaseModel<UserEnemyResultModel> {
  public:
    static constexpr const char* DATA_KEY = "DATA_ENEMY_ACTION_RESULT";

    UserEnemyResultVo data;

    void updateCommandData(const engine::Json& obj) override;

    // "Slot/enemy" with "type" ("attack" with seat 0, or "stole" with the seat 1 to 4) and
    // "seat".
    void API_enemy(const std::string& type, int32_t seat, engine::Owner owner, std::function<void()> cb);
};
