#pragma once
// The task table.
// "CONFIG_TASK" rows by Id (models/config/ConfigKeyedModel.h).
#include "models/config/ConfigKeyedModel.h"
#include "models/config/ConfigTaskVo.h"

class ConfigTaskModel : public ConfigKeyedModel<ConfigTaskModel, ConfigTaskVo> {
  public:
    static constexpr const char* DATA_KEY = "CONFIG_TASK";
};
