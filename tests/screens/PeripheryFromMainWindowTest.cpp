// The windows the main window and its top bar open, reached as a player reaches them: the
// task window from the main window's task button, the player-info and red-packet windows
// from the top bar (and the share and record windows from theirs), and the real-name form
// among the main window's entry checks (with the debug switch off and an account without its
// real name), whose accepted check brings the next entry check.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BusRecorder.h"
#include "ScreenFixture.h"
#include "core/GameConfig.h"
#include "engine/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/window/WindowManager.h"
#include "models/UserModel.h"
#include "screens/MainView.h"
#include "screens/SlotUserIDCheckinView.h"
#include "screens/TaskView.h"

using W = WinEnum;

namespace {

class PeripheryFromMainWindowTest : public ScreenFixture {
  protected:
    static constexpr double kClose = 0.3;

    void TearDown() override {
        GameConfig::isDebug = true;
        ScreenFixture::TearDown();
    }

    bool loaded(W id) { return engine::WindowManager::instance().get(int(id)) != nullptr; }
    int sortingOrder(W id) {
        auto view = ModuleManager::GetWindow(id);
        auto canvas = view ? view->root()->getComponent<engine::ui::Canvas>() : nullptr;
        return canvas ? canvas->sortingOrder : -1;
    }
    // The windows whose show was logged since `from` (a line count of the log), in order.
    std::vector<std::string> shownSince(size_t from) {
        std::vector<std::string> out;
        const auto lines = log.lines();
        for (size_t i = from; i < lines.size(); ++i)
            if (lines[i].text.rfind("show window ", 0) == 0) out.push_back(lines[i].text.substr(12));
        return out;
    }
    // Gives the logged-in account a real name on the stand-in, and logs in again so that the
    // client has it.
    void giveTheAccountItsRealName() {
        const int64_t id = UserModel::getInstance().data.user_id;
        standin->withState([&](standin::GameState& state) {
            if (auto* p = state.findPlayer(id)) {
                p->user["id_name"] = "张三";
                p->user["id_number"] = "1101**********002X";
            }
        });
        ASSERT_TRUE(login());
        ASSERT_FALSE(UserModel::getInstance().isIdCheck());
    }
    void type(const std::string& field, const std::string& text) {
        ASSERT_TRUE(click(W::GAME_USER_ID_CHECKIN, field));
        engine::input::typeText(text);
        advance(0.02);
    }
};

}  // namespace

TEST_F(PeripheryFromMainWindowTest, TheTaskButtonOpensTheTaskWindowAboveAndItsCloseLeavesTheMainWindow) {
    ASSERT_TRUE(login());
    ASSERT_TRUE(exchange([](auto cb) { UserModel::getInstance().API_DAILY(engine::Owner::none(), cb); }));
    const size_t from = log.lines().size();
    auto main = open<MainView>(W::Game_Main_View);
    ASSERT_TRUE(main);
    ASSERT_EQ(shownSince(from), (std::vector<std::string>{"Game_Main_View", "Game_Top_View"}))
        << "signed in today: no entry check covers the window";

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(click(W::Game_Main_View, "bg/top_buttons/btn_task"));
        advance(kPopIn);
        ASSERT_TRUE(window<TaskView>(W::Game_Task_View));
        EXPECT_TRUE(shown(W::Game_Task_View));
        EXPECT_GT(sortingOrder(W::Game_Task_View), sortingOrder(W::Game_Main_View)) << "drawn on top";

        ASSERT_TRUE(click(W::Game_Task_View, "bg/btn_close"));
        advance(kClose);
        EXPECT_FALSE(loaded(W::Game_Task_View));
        EXPECT_TRUE(shown(W::Game_Main_View));
        EXPECT_EQ(window<MainView>(W::Game_Main_View), main) << "the same main window, untouched";
    }
}

TEST_F(PeripheryFromMainWindowTest, TheFormIsTheFirstEntryCheckOnlyWithTheDebugSwitchOffAndNoRealName) {
    struct Case {
        const char* name;
        bool debug;
        bool realName;
        const char* first;  // the first window the entry checks open
    };
    const std::vector<Case> cases = {
        {"debug off, no real name", false, false, "GAME_USER_ID_CHECKIN"},
        {"debug on, no real name", true, false, "DailyCheckInView"},
        {"debug off, a real name", false, true, "DailyCheckInView"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(login());
        if (c.realName) giveTheAccountItsRealName();
        GameConfig::isDebug = c.debug;
        const size_t from = log.lines().size();
        ASSERT_TRUE(open<MainView>(W::Game_Main_View));
        auto opened = shownSince(from);
        opened.erase(std::remove(opened.begin(), opened.end(), "Game_Top_View"), opened.end());
        ASSERT_GE(opened.size(), 2u);
        EXPECT_EQ(opened[0], "Game_Main_View");
        EXPECT_EQ(opened[1], c.first);
        EXPECT_EQ(opened.size(), 2u) << "one entry check at a time";
        ModuleManager::CloseAllModule();
        advance(kClose);
    }
}

TEST_F(PeripheryFromMainWindowTest, AnAcceptedFormBringsTheNextEntryCheckAndTheMainWindowShowsNoneOfIt) {
    const std::string name = "欧阳明月", number = "11010519491231002X";
    GameConfig::isDebug = false;
    ASSERT_TRUE(login());
    ASSERT_TRUE(open<MainView>(W::Game_Main_View));
    ASSERT_TRUE(shown(W::GAME_USER_ID_CHECKIN));
    EXPECT_GT(sortingOrder(W::GAME_USER_ID_CHECKIN), sortingOrder(W::Game_Main_View));

    BusRecorder heard({"CLOSE_USER_ID_CHECKIN_VIEW"});
    type("bg/name_input", name);
    type("bg/id_input", number);
    const size_t from = log.lines().size();
    ASSERT_TRUE(click(W::GAME_USER_ID_CHECKIN, "bg/btn_submit"));
    ASSERT_TRUE(finish());
    advance(kClose);
    EXPECT_EQ(heard.events().size(), 1u);
    EXPECT_FALSE(loaded(W::GAME_USER_ID_CHECKIN));
    EXPECT_EQ(shownSince(from), std::vector<std::string>{"DailyCheckInView"})
        << "the entry checks ran again, past the form";
    EXPECT_TRUE(shown(W::Game_Main_View));

    // The main window's texts, drawn below the form the whole time, hold neither.
    auto main = window<MainView>(W::Game_Main_View);
    ASSERT_TRUE(main);
    for (const auto& t : main->root()->getComponentsInChildren<engine::ui::Text>(true))
        for (const std::string& typed : {name, number}) EXPECT_EQ(t->text().find(typed), std::string::npos);
}

TEST_F(PeripheryFromMainWindowTest, TheTopBarOpensThePlayerAndRedPacketWindowsAndTheirsOpenTheOnesAbove) {
    struct Case {
        const char* button;  // on the top bar
        W first;
        const char* inner;  // the first window's button to the second
        W second;
    };
    const std::vector<Case> cases = {
        {"top_bg/user_avatar", W::GAME_USER_INFO, "bg/btn_share", W::Game_Share_View},
        {"top_bg/reward_act_border", W::GAME_RED_REWARD, "bg/btn_record", W::GAME_RED_REWARD_RECORD},
    };
    ASSERT_TRUE(login());
    ASSERT_TRUE(exchange([](auto cb) { UserModel::getInstance().API_DAILY(engine::Owner::none(), cb); }));
    ASSERT_TRUE(open<MainView>(W::Game_Main_View));
    ASSERT_TRUE(shown(W::Game_Top_View));
    for (const Case& c : cases) {
        SCOPED_TRACE(winEnumName(c.first));
        ASSERT_TRUE(click(W::Game_Top_View, c.button));
        advance(kPopIn);
        ASSERT_TRUE(shown(c.first));
        EXPECT_GT(sortingOrder(c.first), sortingOrder(W::Game_Top_View)) << "drawn over the top bar";

        ASSERT_TRUE(click(c.first, c.inner));
        advance(kPopIn);
        ASSERT_TRUE(shown(c.second));
        EXPECT_GT(sortingOrder(c.second), sortingOrder(c.first));
        ASSERT_TRUE(click(c.second, "bg/btn_close"));
        advance(kClose);
        EXPECT_FALSE(loaded(c.second));
        EXPECT_TRUE(shown(c.first));

        ASSERT_TRUE(click(c.first, "bg/btn_close"));
        advance(kClose);
        EXPECT_FALSE(loaded(c.first));
        EXPECT_TRUE(shown(W::Game_Top_View));
        EXPECT_TRUE(shown(W::Game_Main_View));
    }
}
