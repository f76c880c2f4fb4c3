// The windows whose content is their template: the player-info, share, red-packet, record,
// task and shop windows open, close from their own buttons through the pointer routing,
// and open the windows above them; the red-power window has no controller.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BusRecorder.h"
#include "ScreenFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/window/WindowManager.h"
#include "screens/RedRewardRecordView.h"
#include "screens/RedRewardView.h"
#include "screens/ShopView.h"
#include "screens/SlotRedPowerView.h"
#include "screens/SlotShareView.h"
#include "screens/SlotUserView.h"
#include "screens/TaskView.h"

using W = WinEnum;

namespace {

// Adds one question to the fixture: whether the engine still holds a window at all. The tests ask
// it beside shown(), because a closed window has to be unloaded as well as out of sight.
class PeripheryWindowsTest : public ScreenFixture {
  protected:
    // Past the close animation (0.15 s).
    static constexpr double kClose = 0.3;

    // Asks the engine's WindowManager and not ModuleManager, so a view loaded without a module, as
    // in the red-power test, is found too. Null means unloaded.
    bool loaded(W id) { return engine::WindowManager::instance().get(int(id)) != nullptr; }
};

}  // namespace

TEST_F(PeripheryWindowsTest, EachWindowClosesFromItsCloseButtonAndIsUnloaded) {
    struct Case {
        W id;
        const char* closeEvent;
    };
    const std::vector<Case> cases = {
        {W::GAME_USER_INFO, "CLICK_TO_CLOSE_USER_INFO_VIEW"},
        {W::Game_Share_View, "CLICK_TO_CLOSE_SHARE_VIEW"},
        {W::GAME_RED_REWARD, "CLICK_TO_CLOSE_RED_REWARD_VIEW"},
        {W::GAME_RED_REWARD_RECORD, "CLICK_TO_CLOSE_REWARD_RECORD_VIEW"},
        {W::Game_Task_View, "CLICK_TO_CLOSE_TASK"},
        {W::SHOP_VIEW, "CLICK_TO_CLOSE_SHOP"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(winEnumName(c.id));
        // Made inside the loop, so each round listens for its own event and starts with an empty
        // list.
        BusRecorder heard({c.closeEvent});
        ModuleManager::OpenModule(c.id);
        advance(kPopIn);
        ASSERT_TRUE(shown(c.id));
        // The shared pointer keeps the first view object alive after its close. Its address
        // therefore can't be reused by the second opening, which the inequality check below relies
        // on.
        auto first = ModuleManager::GetWindow(c.id);

        ASSERT_TRUE(click(c.id, "bg/btn_close"));
        // The recorder writes an event as name=payload. The close buttons send an empty payload,
        // so the entry ends at the equals sign; comparing the whole list also rules out a second
        // event.
        EXPECT_EQ(heard.events(), std::vector<std::string>{c.closeEvent + std::string("=")});
        EXPECT_TRUE(shown(c.id)) << "the close animation runs first";
        advance(kClose);
        EXPECT_FALSE(shown(c.id));
        EXPECT_FALSE(loaded(c.id));

        // Each opening builds the window afresh.
        ModuleManager::OpenModule(c.id);
        advance(kPopIn);
        EXPECT_NE(ModuleManager::GetWindow(c.id), first);
        // The second opening is closed through ModuleManager, so both ways of closing are checked
        // for unloading and the next case starts with no window left over.
        ModuleManager::CloseAllModule();
        advance(kClose);
        EXPECT_FALSE(loaded(c.id));
    }
}

TEST_F(PeripheryWindowsTest, ASecondWindowOpensAboveTheFirstWhichStaysOpenAfterItCloses) {
    struct Case {
        W first;
        const char* button;
        W second;
    };
    const std::vector<Case> cases = {
        {W::GAME_USER_INFO, "bg/btn_share", W::Game_Share_View},
        {W::GAME_RED_REWARD, "bg/btn_record", W::GAME_RED_REWARD_RECORD},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(winEnumName(c.first));
        ModuleManager::OpenModule(c.first);
        advance(kPopIn);
        // Only the first window is opened by code; the second has to come from the button inside
        // it.
        ASSERT_TRUE(click(c.first, c.button));
        EXPECT_TRUE(shown(c.second));
        EXPECT_TRUE(shown(c.first));
        // Kept for the check after the upper window closes: the lower one must still be this very
        // object, not a reopened copy.
        auto lower = ModuleManager::GetWindow(c.first);
        auto upper = ModuleManager::GetWindow(c.second);
        ASSERT_TRUE(lower && upper);
        EXPECT_GT(upper->root()->getComponent<engine::ui::Canvas>()->sortingOrder,
                  lower->root()->getComponent<engine::ui::Canvas>()->sortingOrder)
            << "drawn on top";
        advance(kPopIn);

        ASSERT_TRUE(click(c.second, "bg/btn_close"));
        advance(kClose);
        EXPECT_FALSE(shown(c.second));
        EXPECT_TRUE(shown(c.first));
        EXPECT_EQ(ModuleManager::GetWindow(c.first), lower) << "the same opening, untouched";

        // Its own close still works.
        ASSERT_TRUE(click(c.first, "bg/btn_close"));
        advance(kClose);
        EXPECT_FALSE(shown(c.first));
    }
}

TEST_F(PeripheryWindowsTest, AClosedWindowHearsItsButtonsEventsNoMore) {
    ModuleManager::OpenModule(W::GAME_USER_INFO);
    advance(kPopIn);
    ModuleManager::CLoseModule(W::GAME_USER_INFO);
    advance(kClose);
    ASSERT_FALSE(loaded(W::GAME_USER_INFO));
    // Sent straight to the bus, since the closed window has no button left to click. A listener
    // that outlived its window would answer here.
    GameEventManager::DispatchEvent("CLICK_TO_OEPN_SHARE_VIEW", std::string(""));
    GameEventManager::DispatchEvent("CLICK_TO_OPEN_RED_REWARD_RECORD_VIEW", std::string(""));
    // Gives a wrongly opened window time to appear before its absence is checked.
    advance(kPopIn);
    EXPECT_FALSE(loaded(W::Game_Share_View));
    EXPECT_FALSE(loaded(W::GAME_RED_REWARD_RECORD));
}

TEST_F(PeripheryWindowsTest, TheShopHidesItsRowTemplateAndItsBuyButtonsChangeNothing) {
    auto shop = open<ShopView>(W::SHOP_VIEW);
    ASSERT_TRUE(shop);
    EXPECT_FALSE(shop->base_row->activeSelf());
    EXPECT_TRUE(shop->cakeDic.empty());
    // The module count and the request count are taken before the click, so the checks below
    // measure only what the buy button causes.
    const auto before = ModuleManager::moduleCount;
    const size_t requests = apiRequestsSeen();
    BusRecorder heard({"CLICK_SHOP_BUY_BTN"});

    ASSERT_TRUE(click(W::SHOP_VIEW, "bg/Scroll View/Viewport/Content/row_1/btn_buy"));
    advance(0.5);
    // Unlike the close buttons, the buy button has a payload: the one in row_1 sends 1.
    EXPECT_EQ(heard.events(), std::vector<std::string>{"CLICK_SHOP_BUY_BTN=1"});
    EXPECT_TRUE(shown(W::SHOP_VIEW));
    EXPECT_EQ(ModuleManager::GetWindow(W::SHOP_VIEW), shop);
    EXPECT_EQ(ModuleManager::moduleCount, before) << "no window opened";
    EXPECT_EQ(apiRequestsSeen(), requests) << "no request";
    // Even an explicit refresh adds no rows to the dictionary.
    shop->updateScrollView(true);
    EXPECT_TRUE(shop->cakeDic.empty());
}

TEST_F(PeripheryWindowsTest, TheRedPowerWindowIsRegisteredWithTheFrameworkButCannotBeOpened) {
    auto& windows = engine::WindowManager::instance();
    EXPECT_TRUE(windows.registered(int(W::SLOT_RED_POWER_VIEW)));
    // The framework and ModuleManager keep separate registrations. This window has only the first,
    // so OpenModule finds no controller and loads nothing.
    EXPECT_FALSE(ModuleManager::GetController(W::SLOT_RED_POWER_VIEW));
    ModuleManager::OpenModule(W::SLOT_RED_POWER_VIEW);
    advance(kPopIn);
    EXPECT_FALSE(loaded(W::SLOT_RED_POWER_VIEW));

    // Loaded by the framework itself, its close reaches a module manager that has nothing
    // under that id.
    auto view = std::dynamic_pointer_cast<SlotRedPowerView>(windows.load(int(W::SLOT_RED_POWER_VIEW)));
    ASSERT_TRUE(view);
    GameEventManager::DispatchEvent("CLICK_TO_CLOSE_SLOT_RED_POWER_VIEW", std::string(""));
    advance(kClose);
    // The close event has no effect: the same view is still loaded after the time a close takes,
    // and no error was logged.
    EXPECT_EQ(windows.get(int(W::SLOT_RED_POWER_VIEW)), view);
    EXPECT_FALSE(log.containsError(""));
}
