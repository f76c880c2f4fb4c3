#pragma once
// The placements of reward video ads: the "CONFIG_AD_CONFIG_REWARD_VIEDO" table
// (models/config/ConfigAdModel.h).
#include "models/config/ConfigAdModel.h"

class ConfigModelConfigAdRewardVideoModel : public ConfigAdModel<ConfigModelConfigAdRewardVideoModel> {
  public:
    static constexpr const char* DATA_KEY = "CONFIG_AD_CONFIG_REWARD_VIEDO";
};
