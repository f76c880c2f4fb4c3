#include "models/UserVo.h"

const BaseVo::Table& UserVo::properties() const {
    static const Table table = Table::of<UserVo>({
        {"user_id", &UserVo::user_id},
        {"user_name", &UserVo::user_name},
        {"gold", &UserVo::gold},
        {"reward_power", &UserVo::reward_power},
        {"platform_uid", &UserVo::platform_uid},
        {"device_type", &UserVo::device_type},
        {"device_id", &UserVo::device_id},
        {"channel_id", &UserVo::channel_id},
        {"packet_name", &UserVo::packet_name},
        {"invote_uid", &UserVo::invote_uid},
        {"head_url", &UserVo::head_url},
        {"register_date", &UserVo::register_date},
        {"gold_length", &UserVo::gold_length},
        {"is_deny_login", &UserVo::is_deny_login},
        {"id_name", &UserVo::id_name},
        {"id_number", &UserVo::id_number},
        {"open_id", &UserVo::open_id},
        {"last_login_date", &UserVo::last_login_date},
        {"last_login_ip", &UserVo::last_login_ip},
        {"wechatgzh_open_id", &UserVo::wechatgzh_open_id},
        {"black_user", &UserVo::black_user},
        {"get_rp_count", &UserVo::get_rp_count},
        {"ali_account", &UserVo::ali_account},
        {"ali_name", &UserVo::ali_name},
        {"all_get_money", &UserVo::all_get_money},
        {"quick_make_time", &UserVo::quick_make_time},
        {"spins", &UserVo::spins},
        {"daily_mark", &UserVo::daily_mark},
        {"daily_time_key", &UserVo::daily_time_key},
        {"wheel_next_time", &UserVo::wheel_next_time},
    });
    return table;
}
