/*
 * Shows the player's gold and reward power from UserModel and opens two windows on clicks. Init
 * draws once before it listens, so the bar has values without waiting for an event. Later updates
 * reread the model and ignore the event's value.
 */
#include "screens/GameTopView.h"

#include <cmath>
#include <cstdio>

#include "framework/ModuleManager.h"
#include "models/UserModel.h"

GameTopView::GameTopView() {
    bindChild("top_bg/user_avatar", avatar);
    bindChild("top_bg/reward_act_border/value", reward_power);
    bindChild("top_bg/gold_border/value", gold);
    bindChild("top_bg/shield_border", shield_border);
}

void GameTopView::Init() {
    BaseView::Init();
    updateTopInfo();
    AddEventListener("UPDATE_GAME_TOP_VIEW", Listener::of(this, &GameTopView::updateTopInfo));
    AddEventListener("CLICK_TO_OPEN_USER_INFO", Listener::of(this, &GameTopView::openUserInfo));
    AddEventListener("CLICK_TO_OPEN_RED_REWARD_VIEW", Listener::of(this, &GameTopView::openRedReward));
}

void GameTopView::updateTopInfo(const EventValue&) {
    const UserVo& user = UserModel::getInstance().data;
    gold->setValue(user.gold);
    reward_power->setText(floatText(user.reward_power));
}

// NaN and the infinities are spelled out first because %G would print them as NAN and INF. Seven
// significant digits turn 12345678 into 1.234568E+07, well within the 32-byte buffer.
std::string GameTopView::floatText(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7G", double(value));
    return buf;
}

void GameTopView::openUserInfo(const EventValue&) {
    ModuleManager::OpenModule(WinEnum::GAME_USER_INFO);
}

void GameTopView::openRedReward(const EventValue&) {
    ModuleManager::OpenModule(WinEnum::GAME_RED_REWARD);
}
