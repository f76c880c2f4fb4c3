#pragma once
// What the five ad placement tables share: rows of the table's data key (Self::DATA_KEY)
// stored under their Id in the order in which the Ids first arrived; a row for a known Id
// replaces that entry in its place. A row without an Id is refused (the reply handling logs
// it and goes on). Each table differs only by its data key:
//
//   class ConfigAdBottomModel : public ConfigAdModel<ConfigAdBottomModel> {
//     public:
//       static constexpr const char* DATA_KEY = "CONFIG_AD_CONFIG_BOTTOM_NATIVE";
//   };
#include <optional>
#include <string>

#include "engine/Json.h"
#include "framework/BaseModel.h"
#include "framework/KeyedTable.h"
#include "framework/UpdateStyle.h"
#include "models/config/ConfigAdVo.h"

template <class Self>
class ConfigAdModel : public BaseModel<Self> {
  public:
    KeyedTable<std::string, ConfigAdVo> confs;

    void updateCommandData(const engine::Json& obj) override {
        UpdateStyle::keyed(confs, obj, &ConfigAdVo::Id);
    }

    // One placement picked by weight (ConfigAdVo::roundAdConfig); nothing while the table is
    // empty.
    std::optional<ConfigAdVo> roundAd() const { return ConfigAdVo::roundAdConfig(confs); }
    void clearConfigs() { confs.clear(); }
};
