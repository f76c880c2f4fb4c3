/*
 * Supplies fallback values for settings that are still unset, and the table that ties row keys to
 * the record's members. Some getters test for above 0 and others only for not 0, so a negative
 * setting is replaced by the former and passed through by the latter. Three of them also store the
 * fallback, which means that reading the record can change it: the raw field shows its old value
 * until the matching getter has run once.
 */
#include "models/GameSysVo.h"

// Zero and negative caps both count as unset: a full_spin of -5 gives 100, while 30 is returned as
// it is.
int32_t GameSysVo::FullSpin() const {
    if (full_spin > 0) return full_spin;
    // From here on the field itself holds 100, so the default can no longer be told from a cap of
    // 100 sent by a row.
    full_spin = 100;
    return full_spin;
}

// Only 0 counts as unset, so -3 comes back as -3. The field stays 0, and a direct read of it does
// not see the 20.
int32_t GameSysVo::TankEnemyCount() const {
    return tank_enemy_count != 0 ? tank_enemy_count : 20;
}

// Unlike FullSpin, this lets a negative timer through unchanged; only 0 is replaced by 5 and
// stored.
int32_t GameSysVo::WarPlateTimer() const {
    if (war_plate_timer != 0) return war_plate_timer;
    war_plate_timer = 5;
    return war_plate_timer;
}

// Tests for above 0 as FullSpin does, so the result is at least 1 even when a row sent a negative
// count.
int32_t GameSysVo::AllowGiftCount() const {
    if (allow_gift_count > 0) return allow_gift_count;
    allow_gift_count = 1;
    return allow_gift_count;
}

// The result is never 0: an exact 0 turns into 100, while a small value such as 0.5 is kept.
float GameSysVo::RewardPowerDivVal() const {
    return reward_power_div_val != 0.0f ? reward_power_div_val : 100.0f;
}

float GameSysVo::TipTipShowTime_Reward() const {
    return tiptip_time_reward != 0.0f ? tiptip_time_reward : 20.0f;
}

float GameSysVo::TipTipShowTime_Task() const {
    return tiptip_time_task != 0.0f ? tiptip_time_task : 15.0f;
}

// Built on the first call and then shared by all records. Entries that name a method are computed
// through it, so reading FullSpin by name can fill full_spin too.
const BaseVo::Table& GameSysVo::properties() const {
    // Declaration order, each derived property beside the field that it reads. The plain
    // fields Restores_spin_value and Restores_spin_time are not listed: rows never set them.
    static const Table table = Table::of<GameSysVo>({
        {"full_spin", &GameSysVo::full_spin},
        {"FullSpin", &GameSysVo::FullSpin},
        {"sys_kill_time", &GameSysVo::sys_kill_time},
        {"server_time", &GameSysVo::server_time},
        {"server_date", &GameSysVo::server_date},
        {"CONCATE_QQ", &GameSysVo::CONCATE_QQ},
        {"gzh", &GameSysVo::gzh},
        {"ad_desc", &GameSysVo::ad_desc},
        {"AD_ID_MAIN", &GameSysVo::AD_ID_MAIN},
        {"AD_ID_FIGHT", &GameSysVo::AD_ID_FIGHT},
        {"AD_ID_MINIGAME", &GameSysVo::AD_ID_MINIGAME},
        {"DATA_GAME_SYSTEM_INFO", &GameSysVo::DATA_GAME_SYSTEM_INFO},
        {"OPEN_WECHAT_PAY", &GameSysVo::OPEN_WECHAT_PAY},
        {"OPEN_ALI_PAY", &GameSysVo::OPEN_ALI_PAY},
        {"GIFT_PROMPT_CONDITION_GOLD_VALUE", &GameSysVo::GIFT_PROMPT_CONDITION_GOLD_VALUE},
        {"is_show_reward_ad", &GameSysVo::is_show_reward_ad},
        {"max_collect_gold_count", &GameSysVo::max_collect_gold_count},
        {"reward_eff_audio_rs", &GameSysVo::reward_eff_audio_rs},
        {"airplane_show_timer", &GameSysVo::airplane_show_timer},
        {"max_rescollect_level", &GameSysVo::max_rescollect_level},
        {"reward_rain_max_gold", &GameSysVo::reward_rain_max_gold},
        {"is_close_old_war", &GameSysVo::is_close_old_war},
        {"is_close_nwar", &GameSysVo::is_close_nwar},
        {"is_open_honor_week_rank", &GameSysVo::is_open_honor_week_rank},
        {"min_into_nwar_gold_condition", &GameSysVo::min_into_nwar_gold_condition},
        {"gonggao_sys_id", &GameSysVo::gonggao_sys_id},
        {"gonggao_is_just_show_once", &GameSysVo::gonggao_is_just_show_once},
        {"gonggao_sys_isshow", &GameSysVo::gonggao_sys_isshow},
        {"gonggao_sys_desc", &GameSysVo::gonggao_sys_desc},
        {"tank_enemy_count", &GameSysVo::tank_enemy_count},
        {"TankEnemyCount", &GameSysVo::TankEnemyCount},
        {"war_plate_timer", &GameSysVo::war_plate_timer},
        {"WarPlateTimer", &GameSysVo::WarPlateTimer},
        {"allow_gift_count", &GameSysVo::allow_gift_count},
        {"AllowGiftCount", &GameSysVo::AllowGiftCount},
        {"reward_power_div_val", &GameSysVo::reward_power_div_val},
        {"RewardPowerDivVal", &GameSysVo::RewardPowerDivVal},
        {"show_honor_game_binding_limit", &GameSysVo::show_honor_game_binding_limit},
        {"userinfo_binding_keyborder_number", &GameSysVo::userinfo_binding_keyborder_number},
        {"shizi_box_reward_power_items", &GameSysVo::shizi_box_reward_power_items},
        {"tiptip_time_reward", &GameSysVo::tiptip_time_reward},
        {"TipTipShowTime_Reward", &GameSysVo::TipTipShowTime_Reward},
        {"tiptip_time_task", &GameSysVo::tiptip_time_task},
        {"TipTipShowTime_Task", &GameSysVo::TipTipShowTime_Task},
    });
    return table;
}
