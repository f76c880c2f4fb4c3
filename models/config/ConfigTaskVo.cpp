/*
 * Ties the property names of a task row to its members, in one table that is built on first use
 * and shared by all instances.
 */
#include "models/config/ConfigTaskVo.h"

const BaseVo::Table& ConfigTaskVo::properties() const {
    static const Table table = Table::of<ConfigTaskVo>({
        {"Id", &ConfigTaskVo::Id},
        {"task_title", &ConfigTaskVo::task_title},
        {"task_type", &ConfigTaskVo::task_type},
        {"time_type", &ConfigTaskVo::time_type},
        {"task_desc", &ConfigTaskVo::task_desc},
        {"conditions", &ConfigTaskVo::conditions},
        {"rewards", &ConfigTaskVo::rewards},
    });
    return table;
}
