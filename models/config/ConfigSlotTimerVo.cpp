/*
 * Ties the property names of a spin level to its members, in one shared table.
 */
#include "models/config/ConfigSlotTimerVo.h"

const BaseVo::Table& ConfigSlotTimerVo::properties() const {
    static const Table table = Table::of<ConfigSlotTimerVo>({
        {"Id", &ConfigSlotTimerVo::Id},
        {"timer", &ConfigSlotTimerVo::timer},
        {"condition", &ConfigSlotTimerVo::condition},
    });
    return table;
}
