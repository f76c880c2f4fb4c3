#pragma once
// The player's spin state ("DATA_USER_SLOT_INFO"). `last_result` and `enemy_stole_seats`
// arrive as texts that hold JSON; LastResult and EnemyStoleSeats read them afresh each time.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/BaseVo.h"

class UserSlotVo : public BaseVo {
  public:
    int64_t user_id = 0;
    int64_t user_spins = 0;
    int64_t use_slot_level = 0;
    int64_t used_spins = 0;
    int64_t all_reward_gold = 0;
    int64_t all_reward_spins = 0;
    std::optional<std::string> slot_status;  // "attack", "stole", or empty when none is pending
    int64_t all_reward_stole = 0;
    int64_t all_reward_attack = 0;
    int64_t all_reward_protect = 0;
    int64_t last_reward_gold = 0;
    std::optional<std::string> last_result;  // a JSON array of symbol numbers, as text
    int32_t last_spin_level = 0;
    int32_t enemy_stole_count = 0;
    std::optional<std::string> enemy_stole_seats;  // a JSON object of seats already stolen, as text
    int32_t convert_time = 0;                      // server time from which spins regenerate; 0 for none

    // The symbol numbers of `last_result`, in order; numbers and texts of digits alike.
    // Absent or empty: an empty list. A text that is not a JSON array gives an empty list,
    // and an element that is not a whole number is left out; both are logged.
    std::vector<int32_t> LastResult() const;
    // The seats of `enemy_stole_seats` by name: 0 for a value false (any letter case),
    // else the value as a whole number. Absent or empty: an empty map. A text that is not a
    // JSON object gives an empty map, and a seat whose value is neither false nor a whole
    // number (true, null, a fraction, a nested value) is left out; both are logged.
    std::map<std::string, int32_t> EnemyStoleSeats() const;

    const Table& properties() const override;
};
