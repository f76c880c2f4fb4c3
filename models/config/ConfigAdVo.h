#pragma once
// One ad placement of an ad placement table: the ad network's placement id and its weight in
// the pick.
#include <cstdint>
#include <optional>
#include <string>

#include "framework/BaseVo.h"
#include "framework/KeyedTable.h"

class ConfigAdVo : public BaseVo {
  public:
    std::optional<std::string> Id;  // a number arrives as its decimal digits
    std::optional<std::string> name;
    int32_t weight = 0;
    std::optional<std::string> special_id;
    int32_t first_weight = 0;
    int32_t first_count = 0;

    // One entry of `datas`, picked by weight in table order (CommonsFunc::weightRound): an
    // entry of weight 0 is never picked while another has weight; with every weight 0 the
    // first entry is. An empty table gives nothing, silently: its caller then requests no ad.
    static std::optional<ConfigAdVo> roundAdConfig(const KeyedTable<std::string, ConfigAdVo>& datas);

    const Table& properties() const override;
};
