#pragma once
// The placements of splash ads: "CONFIG_AD_CONFIG_SPLASH" rows stored under their
// Id in the order in which the Ids first arrived; a row for a known Id replaces that entry in
// its place. A row without an Id is refused (the reply handling logs it and goes on).
#include <optional>
#include <string>

#include "engine/Json.h"
#include "framework/BaseModel.h"
#include "framework/KeyedTable.h"
#include "models/config/ConfigAdVo.h"

class ConfigModelConfigAdSplashModel : public BaseModel<ConfigModelConfigAdSplashModel> {
  public:
    static constexpr const char* DATA_KEY = "CONFIG_AD_CONFIG_SPLASH";

    KeyedTable<std::string, ConfigAdVo> confs;

    void initDataListener() override;
    void updateCommandData(const engine::Json& obj) override;

    // One placement picked by weight (ConfigAdVo::roundAdConfig); nothing while the table is
    // empty.
    std::optional<ConfigAdVo> roundAd() const;
    void clearConfigs();
};
