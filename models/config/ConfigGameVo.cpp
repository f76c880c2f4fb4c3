/*
 * Ties the property names of a general setting to its members, in one shared table.
 */
#include "models/config/ConfigGameVo.h"

const BaseVo::Table& ConfigGameVo::properties() const {
    static const Table table = Table::of<ConfigGameVo>({
        {"Id", &ConfigGameVo::Id},
        {"name", &ConfigGameVo::name},
        {"desc", &ConfigGameVo::desc},
        {"value", &ConfigGameVo::value},
    });
    return table;
}
