#include "models/UserEnemyResultVo.h"

const BaseVo::Table& UserEnemyResultVo::properties() const {
    static const Table table = Table::of<UserEnemyResultVo>({
        {"attack_reward_gold", &UserEnemyResultVo::attack_reward_gold},
        {"stole_reward_gold", &UserEnemyResultVo::stole_reward_gold},
        {"attack_succ", &UserEnemyResultVo::attack_succ},
        {"stole_succ", &UserEnemyResultVo::stole_succ},
    });
    return table;
}
