#pragma once
// A declared record of the model layer; no model holds one.
#include <cstdint>
#include <optional>
#include <string>

#include "framework/BaseVo.h"

class UserCakesVo : public BaseVo {
  public:
    int64_t user_id = 0;
    int64_t cake_id = 0;
    int32_t seat_1 = 0;
    int32_t seat_2 = 0;
    int32_t seat_3 = 0;
    int32_t seat_4 = 0;
    int32_t seat_5 = 0;
    int32_t seat_6 = 0;
    int32_t seat_7 = 0;
    int32_t seat_8 = 0;
    int32_t seat_9 = 0;
    int32_t seat_10 = 0;
    int32_t seat_11 = 0;
    int32_t seat_12 = 0;
    int32_t is_merger = 0;

    const Table& properties() const override;
};
