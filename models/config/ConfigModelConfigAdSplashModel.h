#pragma once
// The placements of splash ads: the "CONFIG_AD_CONFIG_SPLASH" table (models/config/ConfigAdModel.h).
#include "models/config/ConfigAdModel.h"

class ConfigModelConfigAdSplashModel : public ConfigAdModel<ConfigModelConfigAdSplashModel> {
  public:
    static constexpr const char* DATA_KEY = "CONFIG_AD_CONFIG_SPLASH";
};
