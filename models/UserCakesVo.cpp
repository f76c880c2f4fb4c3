#include "models/UserCakesVo.h"

const BaseVo::Table& UserCakesVo::properties() const {
    static const Table table = Table::of<UserCakesVo>({
        {"user_id", &UserCakesVo::user_id},
        {"cake_id", &UserCakesVo::cake_id},
        {"seat_1", &UserCakesVo::seat_1},
        {"seat_2", &UserCakesVo::seat_2},
        {"seat_3", &UserCakesVo::seat_3},
        {"seat_4", &UserCakesVo::seat_4},
        {"seat_5", &UserCakesVo::seat_5},
        {"seat_6", &UserCakesVo::seat_6},
        {"seat_7", &UserCakesVo::seat_7},
        {"seat_8", &UserCakesVo::seat_8},
        {"seat_9", &UserCakesVo::seat_9},
        {"seat_10", &UserCakesVo::seat_10},
        {"seat_11", &UserCakesVo::seat_11},
        {"seat_12", &UserCakesVo::seat_12},
        {"is_merger", &UserCakesVo::is_merger},
    });
    return table;
}
