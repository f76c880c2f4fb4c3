#pragma once
// The result of the last attack or raid ("DATA_ENEMY_ACTION_RESULT"): each row replaces
// `data` as a whole.
#include "engine/Json.h"
#include "framework/BaseModel.h"
#include "models/UserEnemyResultVo.h"

class UserEnemyResultModel : public BaseModel<UserEnemyResultModel> {
  public:
    static constexpr const char* DATA_KEY = "DATA_ENEMY_ACTION_RESULT";

    UserEnemyResultVo data;

    void initDataListener() override;
    void updateCommandData(const engine::Json& obj) override;
};
