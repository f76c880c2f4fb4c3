#pragma once
// General settings; Id 4 holds the minutes per spin regeneration step, Id 5 the
// spins restored per step.
// "CONFIG_GAME" rows, one per entry, stored under their Id in the order in which the Ids first
// arrived; a row for a known Id replaces that whole entry in its place, and a row without
// an Id is stored under 0.
#include <cstdint>

#include "engine/Json.h"
#include "framework/BaseModel.h"
#include "framework/KeyedTable.h"
#include "models/config/ConfigGameVo.h"

class ConfigGameModel : public BaseModel<ConfigGameModel> {
  public:
    static constexpr const char* DATA_KEY = "CONFIG_GAME";

    KeyedTable<int32_t, ConfigGameVo> confs;

    void updateCommandData(const engine::Json& obj) override;
};
