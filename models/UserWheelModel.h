#pragma once
// The lucky-wheel record ("DATA_WHEEL", merged into `data`).
#include <functional>

#include "engine/Json.h"
#include "framework/BaseModel.h"
#include "models/UserWheelVo.h"

class UserWheelModel : public BaseModel<UserWheelModel> {
  public:
    static constexpr const char* DATA_KEY = "DATA_WHEEL";

    UserWheelVo data;

    void updateCommandData(const engine::Json& obj) override;

    // "Advideo/wheel_reward".
    // Kept: nothing calls it (the wheel's turn is for show); the server answers it.
    void API_wheel(engine::Owner owner, std::function<void()> cb);
};
