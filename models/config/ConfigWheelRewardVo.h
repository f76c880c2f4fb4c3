#pragma once
// The "CONFIG_WHEEL_REWARD" record; every row of the table is merged into one of these.
// `random` is "key:weight,key:weight".
#include <cstdint>
#include <optional>
#include <string>

#include "framework/BaseVo.h"
#include "framework/KeyedTable.h"

class ConfigWheelRewardVo : public BaseVo {
  public:
    int32_t Id = 0;
    std::optional<std::string> random;
    std::optional<std::string> items;

    // `random` read as keys and weights, in the order of its pieces: "a:1,b:2" gives a 1 and
    // b 2. A piece without a colon or without a whole-number weight is left out; a key given
    // twice keeps its last weight. Absent or empty: an empty table. A new table each read.
    KeyedTable<std::string, int32_t> RandomXX() const;

    const Table& properties() const override;
};
