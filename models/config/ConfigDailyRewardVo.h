#pragma once
// One sign-in day of the "CONFIG_DAILY_REWARD" table; `items` is "name:amount;name:amount".
#include <cstdint>
#include <optional>
#include <string>

#include "framework/BaseVo.h"

class ConfigDailyRewardVo : public BaseVo {
  public:
    int32_t Id = 0;
    std::optional<std::string> title;
    int32_t is_on = 0;
    int32_t keep_day = 0;
    std::optional<std::string> items;

    const Table& properties() const override;
};
