#pragma once
// The buildings of the player's current city: the level of each of "a" to "e" and the
// city's number.
#include <cstdint>
#include <optional>
#include <string>

#include "framework/BaseVo.h"

class UserBuildingsVo : public BaseVo {
  public:
    int64_t id = 0;
    int64_t user_id = 0;
    int32_t building_seat_level_a = 0;
    int32_t building_seat_level_b = 0;
    int32_t building_seat_level_c = 0;
    int32_t building_seat_level_d = 0;
    int32_t building_seat_level_e = 0;
    int32_t city_id = 0;
    int32_t next_spend_a = 0;
    int32_t next_spend_b = 0;
    int32_t next_spend_c = 0;
    int32_t next_spend_d = 0;
    int32_t next_spend_e = 0;

    const Table& properties() const override;
};
