/*
 * Merges counter rows by flag and reads a count out of its stored text on demand.
 */
#include "models/UserActionCountModel.h"

#include "core/NumberText.h"
#include "core/SecretMask.h"
#include "engine/Log.h"
#include "framework/UpdateStyle.h"

void UserActionCountModel::updateCommandData(const engine::Json& obj) {
    UpdateStyle::keyedMerge(datas, obj, &UserActionCountVo::flag_id);
}

int64_t UserActionCountModel::buyCount(const std::string& flag_id) const {
    const UserActionCountVo* record = datas.find(flag_id);
    if (!record) return 0;
    // An absent count joins the unreadable ones: it is logged and gives 0. A stored "12" gives 12,
    // while "1.5" is logged.
    const std::string text = record->action_count.value_or("");
    if (auto count = NumberText::toInt64(text)) return *count;
    engine::log::error("buyCount: the action count of " + SecretMask::text(flag_id) +
                       " is not a whole number: \"" + SecretMask::text(text) + "\"");
    return 0;
}
