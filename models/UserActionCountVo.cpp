/*
 * Binds the counter row's keys to the record's fields. UserActionCountModel files records by
 * flag_id, and action_count stays text until buyCount parses it.
 */
#include "models/UserActionCountVo.h"

const BaseVo::Table& UserActionCountVo::properties() const {
    static const Table table = Table::of<UserActionCountVo>({
        {"id", &UserActionCountVo::id},
        {"user_id", &UserActionCountVo::user_id},
        {"flag_id", &UserActionCountVo::flag_id},
        {"action_count", &UserActionCountVo::action_count},
        {"time_key", &UserActionCountVo::time_key},
        {"key_type", &UserActionCountVo::key_type},
        {"action_type", &UserActionCountVo::action_type},
    });
    return table;
}
