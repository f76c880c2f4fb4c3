#pragma once
// The placements of native feed ads at the bottom of a window: the "CONFIG_AD_CONFIG_BOTTOM_NATIVE" table
// (models/config/ConfigAdModel.h).
#include "models/config/ConfigAdModel.h"

class ConfigAdBottomModel : public ConfigAdModel<ConfigAdBottomModel> {
  public:
    static constexpr const char* DATA_KEY = "CONFIG_AD_CONFIG_BOTTOM_NATIVE";
};
