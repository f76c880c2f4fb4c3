#pragma once
// The task table.
// "CONFIG_TASK" rows, one per entry, stored under their Id in the order in which the Ids first
// arrived; a row for a known Id replaces that whole entry in its place, and a row without
// an Id is stored under 0.
#include <cstdint>

#include "engine/Json.h"
#include "framework/BaseModel.h"
#include "framework/KeyedTable.h"
#include "models/config/ConfigTaskVo.h"

class ConfigTaskModel : public BaseModel<ConfigTaskModel> {
  public:
    static constexpr const char* DATA_KEY = "CONFIG_TASK";

    KeyedTable<int32_t, ConfigTaskVo> confs;

    void updateCommandData(const engine::Json& obj) override;
};
