/*
 * Checks the gold counter, the reward power text and the two buttons of the top bar. Gold is set
 * on the server's side, reaches the client's record by login or heartbeat, and is shown only when
 * the bar opens or the update event is raised. Counting takes time, so tests read the text midway
 * and again after the count has ended.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "CityScreenFixture.h"
#include "models/GameSysModel.h"
#include "models/UserModel.h"
#include "screens/GameTopView.h"

namespace {

constexpr WinEnum kTop = WinEnum::Game_Top_View;

class TopBarScreen : public CityScreenFixture {
  protected:
    std::string goldText() {
        return find(kTop, "top_bg/gold_border/value")->getComponent<engine::ui::Text>()->text();
    }
    // A heartbeat brings the player's record, as the game's own does every few seconds.
    void heartbeat() {
        GameSysModel::getInstance().API_ServiceUpdate();
        ASSERT_TRUE(finish());
    }
};

// Digits of a counted text, without the group separators.
int64_t digits(const std::string& text) {
    // "12,345" becomes 12345. std::stoll throws on a text without digits, so an empty counter
    // fails the test.
    std::string d;
    for (char c : text)
        if (c != ',') d += c;
    return std::stoll(d);
}

}  // namespace

TEST_F(TopBarScreen, EachOpeningCountsUpFromZeroToThePlayersGold) {
    setPlayer([](standin::Player& p) {
        p.user["gold"] = 12345;
        p.user["reward_power"] = 1.25;
    });
    auto top = open<GameTopView>(kTop);
    ASSERT_TRUE(top);
    EXPECT_EQ(goldText(), "12,345") << "counted up while the bar opened";
    EXPECT_EQ(top->reward_power->text(), "1.25");

    ModuleManager::OpenModule(kTop);  // opened again: a fresh bar from 0
    advance(0.1);
    // The exact value midway depends on timing, so only the open range is checked.
    const int64_t midway = digits(goldText());
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 12345);
    advance(0.3);
    EXPECT_EQ(goldText(), "12,345");
}

TEST_F(TopBarScreen, TheUpdateEventCountsFromTheOldGoldToTheNew) {
    setPlayer([](standin::Player& p) { p.user["gold"] = 10000; });
    open<GameTopView>(kTop);
    ASSERT_EQ(goldText(), "10,000");

    // Unchanged gold: nothing moves.
    GameEventManager::DispatchEvent("UPDATE_GAME_TOP_VIEW");
    advance(0.05);
    EXPECT_EQ(goldText(), "10,000");

    // Changes the server's row alone; the heartbeat then carries it to the client.
    standin->withState([](standin::GameState& state) { state.findPlayer(1)->user["gold"] = 30000; });
    heartbeat();
    EXPECT_EQ(goldText(), "10,000") << "the bar waits for the event";
    GameEventManager::DispatchEvent("UPDATE_GAME_TOP_VIEW");
    advance(0.15);
    const int64_t midway = digits(goldText());
    EXPECT_GT(midway, 10000);
    EXPECT_LT(midway, 30000);
    advance(0.3);
    EXPECT_EQ(goldText(), "30,000");
}

TEST_F(TopBarScreen, TheAvatarAndTheRewardBorderOpenTheirWindows) {
    open<GameTopView>(kTop);
    ASSERT_TRUE(click(kTop, "top_bg/user_avatar"));
    EXPECT_TRUE(opened(WinEnum::GAME_USER_INFO));
    // The first window may have hidden the bar, so it is reopened only when needed.
    if (!shown(kTop)) open<GameTopView>(kTop);
    ASSERT_TRUE(click(kTop, "top_bg/reward_act_border"));
    EXPECT_TRUE(opened(WinEnum::GAME_RED_REWARD));
}

TEST(TopBarRewardPower, IsWrittenAsAFloatsGeneralText) {
    struct Case {
        float value;
        const char* text;
    };
    // Seven significant digits are kept: 1234567 stays plain, while 12345678 is rounded to
    // 1.234568 with an exponent of at least two digits.
    const Case cases[] = {
        {0.f, "0"},
        {0.5f, "0.5"},
        {12.f, "12"},
        {1.25f, "1.25"},
        {0.1f, "0.1"},
        {1234567.f, "1234567"},
        {12345678.f, "1.234568E+07"},
        {-3.75f, "-3.75"},
        {1e-5f, "1E-05"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
    };
    for (const Case& c : cases) EXPECT_EQ(GameTopView::floatText(c.value), c.text) << c.value;
}
