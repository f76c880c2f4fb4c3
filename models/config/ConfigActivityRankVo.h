/*
 * A plain data row: a number missing from the data stays 0, missing rewards stay an empty
 * optional.
 */
#pragma once
// One entry of the "CONFIG_ACTIVITY_RANK" table.
#include <cstdint>
#include <optional>
#include <string>

#include "framework/BaseVo.h"

class ConfigActivityRankVo : public BaseVo {
  public:
    int32_t Id = 0;
    int32_t rank_index = 0;
    std::optional<std::string> rewards;

    const Table& properties() const override;
};
