/*
 * Holds one task row. Apart from the numeric Id every field is optional text, so a value that
 * never arrived differs from an empty one.
 */
#pragma once
// One entry of the "CONFIG_TASK" table.
#include <cstdint>
#include <optional>
#include <string>

#include "framework/BaseVo.h"

class ConfigTaskVo : public BaseVo {
  public:
    int32_t Id = 0;
    std::optional<std::string> task_title;
    std::optional<std::string> task_type;
    std::optional<std::string> time_type;
    std::optional<std::string> task_desc;
    std::optional<std::string> conditions;
    std::optional<std::string> rewards;

    const Table& properties() const override;
};
