#pragma once
// What the five ad placement tables share: a keyed table (models/config/ConfigKeyedModel.h)
// under the text Id of ConfigAdVo, so a row without an Id is refused, and the weighted pick
// of one placement. Each table differs only by its data key:
//
//   class ConfigAdBottomModel : public ConfigAdModel<ConfigAdBottomModel> {
//     public:
//       static constexpr const char* DATA_KEY = "CONFIG_AD_CONFIG_BOTTOM_NATIVE";
//   };
#include <optional>
#include <string>

#include "models/config/ConfigAdVo.h"
#include "models/config/ConfigKeyedModel.h"

template <class Self>
class ConfigAdModel : public ConfigKeyedModel<Self, ConfigAdVo, std::string> {
  public:
    // One placement picked by weight (ConfigAdVo::roundAdConfig); nothing while the table is
    // empty.
    std::optional<ConfigAdVo> roundAd() const { return ConfigAdVo::roundAdConfig(this->confs); }
    void clearConfigs() { this->confs.clear(); }
};
