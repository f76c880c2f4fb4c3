/*
 * Holds one activity time row as plain fields. A number missing from the data stays 0, while a
 * missing text stays an empty optional, distinct from an empty string.
 */
#pragma once
// One entry of the "CONFIG_ACTIVITY_TIME" table.
#include <cstdint>
#include <optional>
#include <string>

#include "framework/BaseVo.h"

class ConfigActivityTimeVo : public BaseVo {
  public:
    int32_t Id = 0;
    std::optional<std::string> name;
    std::optional<std::string> desc;
    int32_t start_time = 0;
    int32_t end_time = 0;
    int32_t isopen = 0;
    std::optional<std::string> start_day;
    std::optional<std::string> end_day;

    const Table& properties() const override;
};
