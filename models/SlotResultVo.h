#pragma once
// The last spin result row ("DATA_SLOT_RESULT").
#include <cstdint>
#include <optional>
#include <string>

#include "framework/BaseVo.h"

class SlotResultVo : public BaseVo {
  public:
    int64_t user_id = 0;
    int64_t last_reward_gold = 0;
    int64_t last_result = 0;

    const Table& properties() const override;
};
