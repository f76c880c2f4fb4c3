#pragma once
// The lucky-wheel record.
#include <cstdint>
#include <optional>
#include <string>

#include "framework/BaseVo.h"

class UserWheelVo : public BaseVo {
  public:
    int32_t id = 0;

    const Table& properties() const override;
};
