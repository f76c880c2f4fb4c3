/*
 * Holds one ranking row, with numbers starting at 0 and texts starting absent.
 */
#pragma once
// One row of the ranking. `reward_item` is "name:amount;name:amount".
#include <cstdint>
#include <optional>
#include <string>

#include "framework/BaseVo.h"

class RankVo : public BaseVo {
  public:
    int64_t id = 0;
    int64_t user_id = 0;
    int64_t time_key = 0;
    int64_t score = 0;
    // RankModel uses this as the key, so of two rows with the same index the later one remains.
    int64_t rank_index = 0;
    std::optional<std::string> reward_item;
    std::optional<std::string> user_name;
    std::optional<std::string> head_url;

    const Table& properties() const override;
};
