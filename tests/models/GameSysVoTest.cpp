#include <gtest/gtest.h>

#include "engine/Log.h"
#include "models/GameSysVo.h"

using engine::Json;

TEST(GameSysVo, DerivedIntegersReplaceUnsetValuesAndSomeStoreTheDefault) {
    struct Case {
        int32_t GameSysVo::*field;
        int32_t (GameSysVo::*derived)() const;
        int32_t value, expected, storedAfter;
    };
    const Case cases[] = {
        {&GameSysVo::full_spin, &GameSysVo::FullSpin, 0, 100, 100},
        {&GameSysVo::full_spin, &GameSysVo::FullSpin, -5, 100, 100},
        {&GameSysVo::full_spin, &GameSysVo::FullSpin, 80, 80, 80},
        {&GameSysVo::tank_enemy_count, &GameSysVo::TankEnemyCount, 0, 20, 0},
        {&GameSysVo::tank_enemy_count, &GameSysVo::TankEnemyCount, -3, -3, -3},
        {&GameSysVo::war_plate_timer, &GameSysVo::WarPlateTimer, 0, 5, 5},
        {&GameSysVo::war_plate_timer, &GameSysVo::WarPlateTimer, -1, -1, -1},
        {&GameSysVo::allow_gift_count, &GameSysVo::AllowGiftCount, -2, 1, 1},
        {&GameSysVo::allow_gift_count, &GameSysVo::AllowGiftCount, 0, 1, 1},
        {&GameSysVo::allow_gift_count, &GameSysVo::AllowGiftCount, 4, 4, 4},
    };
    for (const Case& c : cases) {
        GameSysVo vo;
        vo.*c.field = c.value;
        EXPECT_EQ((vo.*c.derived)(), c.expected) << "value " << c.value;
        EXPECT_EQ(vo.*c.field, c.storedAfter) << "value " << c.value;
    }
}

TEST(GameSysVo, DerivedFloatsReplaceExactlyZero) {
    GameSysVo vo;
    EXPECT_FLOAT_EQ(vo.RewardPowerDivVal(), 100.0f);
    EXPECT_FLOAT_EQ(vo.TipTipShowTime_Reward(), 20.0f);
    EXPECT_FLOAT_EQ(vo.TipTipShowTime_Task(), 15.0f);
    EXPECT_FLOAT_EQ(vo.reward_power_div_val, 0.0f) << "nothing is stored";
    vo.reward_power_div_val = -0.5f;
    vo.tiptip_time_reward = 3.5f;
    vo.tiptip_time_task = -1.0f;
    EXPECT_FLOAT_EQ(vo.RewardPowerDivVal(), -0.5f);
    EXPECT_FLOAT_EQ(vo.TipTipShowTime_Reward(), 3.5f);
    EXPECT_FLOAT_EQ(vo.TipTipShowTime_Task(), -1.0f);
}

TEST(GameSysVo, ARowFillsEveryPropertyByTypeButNeitherPlainNorDerivedFields) {
    engine::log::Capture log;
    GameSysVo vo;
    vo.initData(Json::parse(R"({
        "full_spin": "120", "sys_kill_time": 1.5, "server_time": 1709546400, "server_date": "2024-03-04",
        "CONCATE_QQ": "q", "gzh": "g", "ad_desc": "a", "AD_ID_MAIN": 1, "AD_ID_FIGHT": 2, "AD_ID_MINIGAME": 3,
        "DATA_GAME_SYSTEM_INFO": 4, "OPEN_WECHAT_PAY": 5, "OPEN_ALI_PAY": 6,
        "GIFT_PROMPT_CONDITION_GOLD_VALUE": 7, "is_show_reward_ad": 8, "max_collect_gold_count": 9,
        "reward_eff_audio_rs": 10, "airplane_show_timer": 11, "max_rescollect_level": 12,
        "reward_rain_max_gold": 13, "is_close_old_war": 14, "is_close_nwar": 15,
        "is_open_honor_week_rank": 16, "min_into_nwar_gold_condition": 17, "gonggao_sys_id": 18,
        "gonggao_is_just_show_once": 19, "gonggao_sys_isshow": 20, "gonggao_sys_desc": "公告",
        "tank_enemy_count": 21, "war_plate_timer": 22, "allow_gift_count": 23,
        "reward_power_div_val": 2.5, "show_honor_game_binding_limit": 24,
        "userinfo_binding_keyborder_number": 25, "shizi_box_reward_power_items": "x:1",
        "tiptip_time_reward": 26.5, "tiptip_time_task": 27.5,
        "Restores_spin_value": 99, "Restores_spin_time": 99, "FullSpin": 7
    })"));
    EXPECT_EQ(vo.full_spin, 120);
    EXPECT_FLOAT_EQ(vo.sys_kill_time, 1.5f);
    EXPECT_EQ(vo.server_time, 1709546400);
    EXPECT_EQ(vo.server_date, "2024-03-04");
    EXPECT_EQ(vo.AD_ID_MINIGAME, 3);
    EXPECT_EQ(vo.DATA_GAME_SYSTEM_INFO, 4);
    EXPECT_EQ(vo.GIFT_PROMPT_CONDITION_GOLD_VALUE, 7);
    EXPECT_EQ(vo.min_into_nwar_gold_condition, 17);
    EXPECT_EQ(vo.gonggao_sys_desc, "公告");
    EXPECT_EQ(vo.allow_gift_count, 23);
    EXPECT_FLOAT_EQ(vo.reward_power_div_val, 2.5f);
    EXPECT_EQ(vo.userinfo_binding_keyborder_number, 25);
    EXPECT_EQ(vo.shizi_box_reward_power_items, "x:1");
    EXPECT_FLOAT_EQ(vo.tiptip_time_task, 27.5f);
    EXPECT_EQ(vo.Restores_spin_value, 10) << "plain fields are not filled from rows";
    EXPECT_EQ(vo.Restores_spin_time, 30);
    EXPECT_TRUE(log.containsError("解析出错FullSpin=======7")) << "a derived name is read-only";
    EXPECT_EQ(vo.FullSpin(), 120);
}
