#pragma once
// The placements of half-screen ads (loaded as full-screen video placements): the
// "CONFIG_AD_CONFIG_HALF_NEW_NATIVE" table (models/config/ConfigAdModel.h).
#include "models/config/ConfigAdModel.h"

class ConfigAdHalfNewNativeModel : public ConfigAdModel<ConfigAdHalfNewNativeModel> {
  public:
    static constexpr const char* DATA_KEY = "CONFIG_AD_CONFIG_HALF_NEW_NATIVE";
};
