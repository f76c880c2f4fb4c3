#pragma once
// The rewards of the seven sign-in days.
// "CONFIG_DAILY_REWARD" rows by Id (models/config/ConfigKeyedModel.h).
#include "models/config/ConfigDailyRewardVo.h"
#include "models/config/ConfigKeyedModel.h"

class ConfigDailyRewardModel : public ConfigKeyedModel<ConfigDailyRewardModel, ConfigDailyRewardVo> {
  public:
    static constexpr const char* DATA_KEY = "CONFIG_DAILY_REWARD";
};
