#pragma once
// One counter record per action flag ("DATA_USER_ACTION_COUNT"): the first row of a flag is
// stored, later rows of that flag are merged into it. A row without `flag_id` is refused
// (the reply handling logs it and goes on).
#include <cstdint>
#include <string>

#include "engine/Json.h"
#include "framework/BaseModel.h"
#include "framework/KeyedTable.h"
#include "models/UserActionCountVo.h"

class UserActionCountModel : public BaseModel<UserActionCountModel> {
  public:
    static constexpr const char* DATA_KEY = "DATA_USER_ACTION_COUNT";

    KeyedTable<std::string, UserActionCountVo> datas;

    void updateCommandData(const engine::Json& obj) override;

    // The count of `flag_id`; 0 for a flag never received, and 0 with an error line when its
    // `action_count` is absent or not a whole number.
    int64_t buyCount(const std::string& flag_id) const;
};
