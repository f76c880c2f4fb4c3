#pragma once
// The counter record of one action flag; `action_count` holds decimal digits.
#include <cstdint>
#include <optional>
#include <string>

#include "framework/BaseVo.h"

class UserActionCountVo : public BaseVo {
  public:
    int64_t id = 0;
    std::optional<std::string> user_id;
    std::optional<std::string> flag_id;
    std::optional<std::string> action_count;
    std::optional<std::string> time_key;
    std::optional<std::string> key_type;
    std::optional<std::string> action_type;

    const Table& properties() const override;
};
