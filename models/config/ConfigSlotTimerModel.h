#pragma once
// The spin levels, walked in table order.
// "CONFIG_SLOT_TIMER" rows by Id (models/config/ConfigKeyedModel.h).
#include "models/config/ConfigKeyedModel.h"
#include "models/config/ConfigSlotTimerVo.h"

class ConfigSlotTimerModel : public ConfigKeyedModel<ConfigSlotTimerModel, ConfigSlotTimerVo> {
  public:
    static constexpr const char* DATA_KEY = "CONFIG_SLOT_TIMER";
};
