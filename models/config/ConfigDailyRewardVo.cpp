/*
 * Ties the property names of a sign-in day to its members, in one table built on first use and
 * shared by all instances.
 */
#include "models/config/ConfigDailyRewardVo.h"

const BaseVo::Table& ConfigDailyRewardVo::properties() const {
    static const Table table = Table::of<ConfigDailyRewardVo>({
        {"Id", &ConfigDailyRewardVo::Id},
        {"title", &ConfigDailyRewardVo::title},
        {"is_on", &ConfigDailyRewardVo::is_on},
        {"keep_day", &ConfigDailyRewardVo::keep_day},
        {"items", &ConfigDailyRewardVo::items},
    });
    return table;
}
