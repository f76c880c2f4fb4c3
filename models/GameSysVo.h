#pragma once
// The game-system record, merged from every "DATA_GAME_SYSTEM_INFO" row: server settings,
// of which the game reads the spin cap and the server's clock stamp.
//
// The derived properties give a default in place of an unset value. FullSpin, WarPlateTimer
// and AllowGiftCount also write that default back into their field, so those three fields
// are mutable: a read through a const record may fill them.
#include <cstdint>
#include <optional>
#include <string>

#include "framework/BaseVo.h"

class GameSysVo : public BaseVo {
  public:
    mutable int32_t full_spin = 0;
    // Plain fields that no row reaches: the regeneration text's spins per step and minutes.
    int32_t Restores_spin_value = 10;
    int32_t Restores_spin_time = 30;
    float sys_kill_time = 0;
    int64_t server_time = 0;  // the server's Unix time in seconds when it sent the row
    std::optional<std::string> server_date;
    std::optional<std::string> CONCATE_QQ;
    std::optional<std::string> gzh;
    std::optional<std::string> ad_desc;
    int64_t AD_ID_MAIN = 0;
    int64_t AD_ID_FIGHT = 0;
    int64_t AD_ID_MINIGAME = 0;
    int64_t DATA_GAME_SYSTEM_INFO = 0;
    int32_t OPEN_WECHAT_PAY = 0;
    int32_t OPEN_ALI_PAY = 0;
    int64_t GIFT_PROMPT_CONDITION_GOLD_VALUE = 0;
    int32_t is_show_reward_ad = 0;
    int64_t max_collect_gold_count = 0;
    int32_t reward_eff_audio_rs = 0;
    int32_t airplane_show_timer = 0;
    int32_t max_rescollect_level = 0;
    int64_t reward_rain_max_gold = 0;
    int32_t is_close_old_war = 0;
    int32_t is_close_nwar = 0;
    int32_t is_open_honor_week_rank = 0;
    int64_t min_into_nwar_gold_condition = 0;
    int32_t gonggao_sys_id = 0;
    int32_t gonggao_is_just_show_once = 0;
    int32_t gonggao_sys_isshow = 0;
    std::optional<std::string> gonggao_sys_desc;
    int32_t tank_enemy_count = 0;
    mutable int32_t war_plate_timer = 0;
    mutable int32_t allow_gift_count = 0;
    float reward_power_div_val = 0;
    int64_t show_honor_game_binding_limit = 0;
    int32_t userinfo_binding_keyborder_number = 0;
    std::optional<std::string> shizi_box_reward_power_items;
    float tiptip_time_reward = 0;
    float tiptip_time_task = 0;

    // full_spin when above 0; else 100, which is stored into full_spin.
    int32_t FullSpin() const;
    // tank_enemy_count unless it is 0, then 20 (nothing stored).
    int32_t TankEnemyCount() const;
    // war_plate_timer unless it is 0; else 5, which is stored.
    int32_t WarPlateTimer() const;
    // allow_gift_count when above 0; else 1, which is stored.
    int32_t AllowGiftCount() const;
    // reward_power_div_val unless it is 0, then 100 (nothing stored).
    float RewardPowerDivVal() const;
    // tiptip_time_reward unless it is 0, then 20 (nothing stored).
    float TipTipShowTime_Reward() const;
    // tiptip_time_task unless it is 0, then 15 (nothing stored).
    float TipTipShowTime_Task() const;

    const Table& properties() const override;
};
