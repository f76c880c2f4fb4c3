/*
 * Binds the three spin result keys to their fields through one table shared by all records.
 */
#include "models/SlotResultVo.h"

const BaseVo::Table& SlotResultVo::properties() const {
    static const Table table = Table::of<SlotResultVo>({
        {"user_id", &SlotResultVo::user_id},
        {"last_reward_gold", &SlotResultVo::last_reward_gold},
        {"last_result", &SlotResultVo::last_result},
    });
    return table;
}
