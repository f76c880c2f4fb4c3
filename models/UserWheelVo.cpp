#include "models/UserWheelVo.h"

const BaseVo::Table& UserWheelVo::properties() const {
    static const Table table = Table::of<UserWheelVo>({
        {"id", &UserWheelVo::id},
    });
    return table;
}
