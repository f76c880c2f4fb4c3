#pragma once
// The wheel rewards: every "CONFIG_WHEEL_REWARD" row is merged into the one record, so each
// field holds the value of the last row that carried it.
// Kept: nothing in the game reads it (the wheel's face is template data); the server sends it.
#include "engine/Json.h"
#include "framework/BaseModel.h"
#include "models/config/ConfigWheelRewardVo.h"

class ConfigWheelRewardModel : public BaseModel<ConfigWheelRewardModel> {
  public:
    static constexpr const char* DATA_KEY = "CONFIG_WHEEL_REWARD";

    ConfigWheelRewardVo data;

    void updateCommandData(const engine::Json& obj) override;
};
