#pragma once
// The rewards of the seven sign-in days.
// "CONFIG_DAILY_REWARD" rows, one per entry, stored under their Id in the order in which the Ids first
// arrived; a row for a known Id replaces that whole entry in its place, and a row without
// an Id is stored under 0.
#include <cstdint>

#include "engine/Json.h"
#include "framework/BaseModel.h"
#include "framework/KeyedTable.h"
#include "models/config/ConfigDailyRewardVo.h"

class ConfigDailyRewardModel : public BaseModel<ConfigDailyRewardModel> {
  public:
    static constexpr const char* DATA_KEY = "CONFIG_DAILY_REWARD";

    KeyedTable<int32_t, ConfigDailyRewardVo> confs;

    void updateCommandData(const engine::Json& obj) override;
};
