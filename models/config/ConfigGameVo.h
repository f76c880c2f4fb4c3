#pragma once
// One general setting of the "CONFIG_GAME" table.
#include <cstdint>
#include <optional>
#include <string>

#include "framework/BaseVo.h"

class ConfigGameVo : public BaseVo {
  public:
    int32_t Id = 0;
    std::optional<std::string> name;
    std::optional<std::string> desc;
    int32_t value = 0;

    const Table& properties() const override;
};
