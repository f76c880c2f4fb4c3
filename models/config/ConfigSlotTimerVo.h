#pragma once
// One spin level of the "CONFIG_SLOT_TIMER" table: the level it offers and its
// condition "x:N", N being the spins the player needs.
#include <cstdint>
#include <optional>
#include <string>

#include "framework/BaseVo.h"

class ConfigSlotTimerVo : public BaseVo {
  public:
    int32_t Id = 0;
    int32_t timer = 0;
    std::optional<std::string> condition;

    const Table& properties() const override;
};
