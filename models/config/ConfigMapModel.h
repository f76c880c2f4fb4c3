#pragma once
// The cities and their building prices, keyed by city id.
// "CONFIG_MAP" rows by Id (models/config/ConfigKeyedModel.h).
#include "models/config/ConfigKeyedModel.h"
#include "models/config/ConfigMapVo.h"

class ConfigMapModel : public ConfigKeyedModel<ConfigMapModel, ConfigMapVo> {
  public:
    static constexpr const char* DATA_KEY = "CONFIG_MAP";
};
