#pragma once
// The result of the last attack or raid.
#include <cstdint>
#include <optional>
#include <string>

#include "framework/BaseVo.h"

class UserEnemyResultVo : public BaseVo {
  public:
    int64_t attack_reward_gold = 0;
    int64_t stole_reward_gold = 0;
    int32_t attack_succ = 0;
    int32_t stole_succ = 0;

    const Table& properties() const override;
};
