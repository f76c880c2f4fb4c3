#pragma once
// General settings; Id 4 holds the minutes per spin regeneration step, Id 5 the
// spins restored per step.
// "CONFIG_GAME" rows by Id (models/config/ConfigKeyedModel.h).
#include "models/config/ConfigGameVo.h"
#include "models/config/ConfigKeyedModel.h"

class ConfigGameModel : public ConfigKeyedModel<ConfigGameModel, ConfigGameVo> {
  public:
    static constexpr const char* DATA_KEY = "CONFIG_GAME";
};
