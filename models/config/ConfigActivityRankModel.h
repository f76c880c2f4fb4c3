#pragma once
// The activity ranking table.
// "CONFIG_ACTIVITY_RANK" rows, one per entry, stored under their Id in the order in which the Ids first
// arrived; a row for a known Id replaces that whole entry in its place, and a row without
// an Id is stored under 0.
#include <cstdint>

#include "engine/Json.h"
#include "framework/BaseModel.h"
#include "framework/KeyedTable.h"
#include "models/config/ConfigActivityRankVo.h"

class ConfigActivityRankModel : public BaseModel<ConfigActivityRankModel> {
  public:
    static constexpr const char* DATA_KEY = "CONFIG_ACTIVITY_RANK";

    KeyedTable<int32_t, ConfigActivityRankVo> confs;

    void updateCommandData(const engine::Json& obj) override;
};
