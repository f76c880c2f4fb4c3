#pragma once
// One city of the "CONFIG_MAP" table: the gold price of each of its five buildings.
#include <cstdint>
#include <optional>
#include <string>

#include "framework/BaseVo.h"

class ConfigMapVo : public BaseVo {
  public:
    int32_t Id = 0;
    int64_t buildinga_price = 0;
    int64_t buildingb_price = 0;
    int64_t buildingc_price = 0;
    int64_t buildingd_price = 0;
    int64_t buildinge_price = 0;

    const Table& properties() const override;
};
