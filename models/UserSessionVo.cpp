#include "models/UserSessionVo.h"

const BaseVo::Table& UserSessionVo::properties() const {
    static const Table table = Table::of<UserSessionVo>({
        {"up_time", &UserSessionVo::up_time},
        {"open_date", &UserSessionVo::open_date},
        {"pass_key", &UserSessionVo::pass_key},
        {"user_id", &UserSessionVo::user_id},
        {"user_name", &UserSessionVo::user_name},
    });
    return table;
}
