#pragma once
// The ranking list ("DATA_RANK"): each row is stored under its `rank_index` (0 when it has
// none), in the order of arrival since the list was last emptied; a row for a known index
// replaces that entry in its place.
#include <cstdint>
#include <functional>

#include "engine/Json.h"
#include "framework/BaseModel.h"
#include "framework/KeyedTable.h"
#include "models/RankVo.h"

class RankModel : public BaseModel<RankModel> {
  public:
    static constexpr const char* DATA_KEY = "DATA_RANK";

    KeyedTable<int64_t, RankVo> ranks;

    void updateCommandData(const engine::Json& obj) override;

    // Empties `ranks`, then asks for the ranking ("Slot/rank"); the list stays empty until
    // the reply's rows arrive, and after a failed request.
    void API_rank(engine::Owner owner, std::function<void()> cb);
};
