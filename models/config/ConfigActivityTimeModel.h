#pragma once
// The activity time table.
// "CONFIG_ACTIVITY_TIME" rows by Id (models/config/ConfigKeyedModel.h).
#include "models/config/ConfigActivityTimeVo.h"
#include "models/config/ConfigKeyedModel.h"

class ConfigActivityTimeModel : public ConfigKeyedModel<ConfigActivityTimeModel, ConfigActivityTimeVo> {
  public:
    static constexpr const char* DATA_KEY = "CONFIG_ACTIVITY_TIME";
};
