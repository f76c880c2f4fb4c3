#pragma once
// The cities and their building prices, keyed by city id.
// "CONFIG_MAP" rows, one per entry, stored under their Id in the order in which the Ids first
// arrived; a row for a known Id replaces that whole entry in its place, and a row without
// an Id is stored under 0.
#include <cstdint>

#include "engine/Json.h"
#include "framework/BaseModel.h"
#include "framework/KeyedTable.h"
#include "models/config/ConfigMapVo.h"

class ConfigMapModel : public BaseModel<ConfigMapModel> {
  public:
    static constexpr const char* DATA_KEY = "CONFIG_MAP";

    KeyedTable<int32_t, ConfigMapVo> confs;

    void updateCommandData(const engine::Json& obj) override;
};
