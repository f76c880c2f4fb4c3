/*
 * Asks for the daily sign-in without logging in, so that the refusal opens the alert window, then
 * follows the pause flag from the alert's opening to the click that clears it.
 */
#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "models/GameSysModel.h"
#include "models/UserModel.h"
#include "screens/AlertWindowView.h"

class AlertScreenTest : public ScreenFixture {};

TEST_F(AlertScreenTest, TheServersErrorRowPausesTheHeartbeatUntilTheAlertsOk) {
    // Not logged in: the stand-in answers the daily sign-in with an error row.
    EXPECT_FALSE(exchange([](auto cb) { UserModel::getInstance().API_DAILY(engine::Owner::none(), cb); }));
    auto alert = window<AlertWindowView>(WinEnum::Game_Public_AlertView);
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->desc->text(), standin::GameState::kNotLoggedIn);
    // Checked while the alert is up; without this, the false expected at the end could also mean
    // the flag was never set.
    EXPECT_TRUE(GameSysModel::getInstance().isPauseServerUpdate);

    advance(kPopIn);
    ASSERT_TRUE(click(WinEnum::Game_Public_AlertView, "bg/btn_ok"));
    advance(0.2);  // the close animation
    EXPECT_FALSE(shown(WinEnum::Game_Public_AlertView));
    EXPECT_FALSE(GameSysModel::getInstance().isPauseServerUpdate);
}
