#pragma once
// The spin levels, walked in table order.
// "CONFIG_SLOT_TIMER" rows, one per entry, stored under their Id in the order in which the Ids first
// arrived; a row for a known Id replaces that whole entry in its place, and a row without
// an Id is stored under 0.
#include <cstdint>

#include "engine/Json.h"
#include "framework/BaseModel.h"
#include "framework/KeyedTable.h"
#include "models/config/ConfigSlotTimerVo.h"

class ConfigSlotTimerModel : public BaseModel<ConfigSlotTimerModel> {
  public:
    static constexpr const char* DATA_KEY = "CONFIG_SLOT_TIMER";

    KeyedTable<int32_t, ConfigSlotTimerVo> confs;

    void updateCommandData(const engine::Json& obj) override;
};
