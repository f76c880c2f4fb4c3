#pragma once
// The activity ranking table.
// "CONFIG_ACTIVITY_RANK" rows by Id (models/config/ConfigKeyedModel.h).
#include "models/config/ConfigActivityRankVo.h"
#include "models/config/ConfigKeyedModel.h"

class ConfigActivityRankModel : public ConfigKeyedModel<ConfigActivityRankModel, ConfigActivityRankVo> {
  public:
    static constexpr const char* DATA_KEY = "CONFIG_ACTIVITY_RANK";
};
