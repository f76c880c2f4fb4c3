#pragma once
// The placements of full-screen video ads: the "CONFIG_AD_CONFIG_NORMAL_VIDEO" table
// (models/config/ConfigAdModel.h).
#include "models/config/ConfigAdModel.h"

class ConfigModelConfigAdNormalVideoModel : public ConfigAdModel<ConfigModelConfigAdNormalVideoModel> {
  public:
    static constexpr const char* DATA_KEY = "CONFIG_AD_CONFIG_NORMAL_VIDEO";
};
