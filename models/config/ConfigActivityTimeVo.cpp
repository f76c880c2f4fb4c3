/*
 * Ties the property names of an activity time row to its members.
 */
#include "models/config/ConfigActivityTimeVo.h"

const BaseVo::Table& ConfigActivityTimeVo::properties() const {
    // Built on the first call and shared by every instance, which works because it holds member
    // pointers, not values.
    static const Table table = Table::of<ConfigActivityTimeVo>({
        {"Id", &ConfigActivityTimeVo::Id},
        {"name", &ConfigActivityTimeVo::name},
        {"desc", &ConfigActivityTimeVo::desc},
        {"start_time", &ConfigActivityTimeVo::start_time},
        {"end_time", &ConfigActivityTimeVo::end_time},
        {"isopen", &ConfigActivityTimeVo::isopen},
        {"start_day", &ConfigActivityTimeVo::start_day},
        {"end_day", &ConfigActivityTimeVo::end_day},
    });
    return table;
}
