#pragma once
// The player's account record, merged from every "DATA_USER" row.
#include <cstdint>
#include <optional>
#include <string>

#include "framework/BaseVo.h"

class UserVo : public BaseVo {
  public:
    int64_t user_id = 0;  // 0 until a row carries it
    std::optional<std::string> user_name;
    int64_t gold = 0;
    float reward_power = 0;
    std::optional<std::string> platform_uid;
    std::optional<std::string> device_type;
    std::optional<std::string> device_id;
    int64_t channel_id = 0;
    int64_t packet_name = 0;
    int64_t invote_uid = 0;
    std::optional<std::string> head_url;
    std::optional<std::string> register_date;
    int64_t gold_length = 0;
    int64_t is_deny_login = 0;
    std::optional<std::string> id_name;
    std::optional<std::string> id_number;
    std::optional<std::string> open_id;
    std::optional<std::string> last_login_date;
    std::optional<std::string> last_login_ip;
    std::optional<std::string> wechatgzh_open_id;
    int64_t black_user = 0;
    int64_t get_rp_count = 0;
    std::optional<std::string> ali_account;
    std::optional<std::string> ali_name;
    float all_get_money = 0;
    int64_t quick_make_time = 0;
    int32_t spins = 0;
    // The last signed day of the seven-day streak, 1 to 7; 0 for none.
    int32_t daily_mark = 0;
    // The server day of the last sign-in, "yyyyMMdd".
    std::optional<std::string> daily_time_key;
    // Server time (Unix seconds) from which the lucky wheel is free again.
    int64_t wheel_next_time = 0;

    const Table& properties() const override;
};
