/*
 * Drives the toast, alert and confirm dialogs through their ModuleHelper shortcuts and checks
 * texts, stacking, closing times and callbacks. The fixture fills the window registry before each
 * test, and the tests then read window state back through ModuleManager and WindowManager. Game
 * time moves only when a test advances it, so fades, pop-ins and delayed closes can be checked at
 * chosen moments. Buttons are pressed by a simulated click or by dispatching the event behind
 * them, which runs the callback at once, while the window closes a little later.
 */
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "WindowInput.h"
#include "core/CoreComponents.h"
#include "core/GameEnv.h"
#include "core/GameEventManager.h"
#include "engine/ui/Canvas.h"
#include "engine/window/WindowManager.h"
#include "framework/ModuleHelper.h"
#include "framework/ModuleManager.h"
#include "screens/AlertWindowController.h"
#include "screens/AlertWindowView.h"
#include "screens/ConfirmWindowController.h"
#include "screens/ConfirmWindowView.h"
#include "screens/GameRoot.h"
#include "screens/PrommptController.h"
#include "screens/PromptView.h"

using W = WinEnum;

class DialogTest : public EngineFixture {
  protected:
    // The window table is installed before initModule, which fills the controller registry that
    // the tests look windows up in.
    void SetUp() override {
        EngineFixture::SetUp();
        registerCoreComponents();
        engine::GameObject::create("GameEnv")->addComponent<GameEnv>();
        GameRoot::install();
        ModuleHelper::getInstance().initModule();
    }

    bool shown(W id) { return engine::WindowManager::instance().isShown(int(id)); }
    // Gives -1 both when the window has no view and when its root carries no Canvas.
    int sortOrder(W id) {
        auto v = ModuleManager::GetWindow(id);
        auto c = v ? v->root()->getComponent<engine::ui::Canvas>() : nullptr;
        return c ? c->sortingOrder : -1;
    }
    std::shared_ptr<PromptView> prompt() {
        return ModuleManager::GetWindow<PromptView>(W::Game_Public_Prompt_View);
    }
    // Runs `seconds` in fixed steps, noting the game times at which the window went from
    // shown to hidden; `each` runs after every step.
    std::vector<double> watchCloses(W id, double seconds, const std::function<void()>& each = {}) {
        std::vector<double> closes;
        bool was = shown(id);
        // Adding 0.5 rounds to the nearest whole step, so a quotient that lands just under an
        // integer does not lose one: 2.6 s gives 130 steps of 0.02 s.
        for (int i = 0; i < int(seconds / 0.02 + 0.5); ++i) {
            advance(0.02);
            // Runs after the step but before this loop samples the window, so a callback that
            // wants to notice the closing step has to keep its own previous state.
            if (each) each();
            bool now = shown(id);
            // Only a change from shown to hidden counts, so a close request on an already hidden
            // window adds nothing. The time noted is that of the end of the step, up to 0.02 s
            // late, which the 0.05 s tolerances of the callers absorb.
            if (was && !now) closes.push_back(eng().time());
            was = now;
        }
        return closes;
    }
};

TEST_F(DialogTest, TheRegistryHoldsEveryRowOfTheWindowTableAndTheDialogsWithTheirFlags) {
    // Every row of the table, in its order, with its flags.
    const auto& table = GameRoot::windows();
    auto& ctrls = ModuleManager::getInstance().controllers();
    // Fatal on a mismatch, because the loop below indexes the controllers with the table's
    // positions.
    ASSERT_EQ(ctrls.size(), table.size());
    for (size_t i = 0; i < table.size(); ++i) {
        const WindowRow& row = table[i];
        SCOPED_TRACE(winEnumName(row.id));
        EXPECT_EQ(ctrls.entryAt(i).first, row.id);
        auto c = ctrls.entryAt(i).second;
        EXPECT_EQ(c->ControllerName(), row.id);
        EXPECT_EQ(c->isCLoseAndUnloader, hasFlag(row.flags, WindowFlags::CloseAndUnload));
        EXPECT_EQ(c->isNoUseScaleWindow, hasFlag(row.flags, WindowFlags::NoScaleWindow));
        EXPECT_EQ(c->isCloseOtherModule, hasFlag(row.flags, WindowFlags::CloseOtherModule));
        EXPECT_EQ(c->layer, engine::WindowLayer::Bottom);
        EXPECT_TRUE(engine::WindowManager::instance().registered(int(row.id)));
    }

    // The dialogs' flags, as the game needs them.
    struct Row {
        W id;
        bool unload, noScale, closeOthers;
    };
    // Written out by hand rather than taken from the table, so a wrong flag in the table itself is
    // caught here; the loop above only shows that table and controllers agree.
    const Row dialogs[] = {
        {W::Game_Ad_Test_View, true, true, false},
        {W::Game_Public_AlertView, true, false, false},
        {W::Game_Public_ConfirmWindow_View, true, false, false},
        {W::Game_Public_Prompt_View, false, true, false},
    };
    for (const Row& row : dialogs) {
        SCOPED_TRACE(winEnumName(row.id));
        auto c = ModuleManager::GetController(row.id);
        ASSERT_TRUE(c);
        EXPECT_EQ(c->isCLoseAndUnloader, row.unload);
        EXPECT_EQ(c->isNoUseScaleWindow, row.noScale);
        EXPECT_EQ(c->isCloseOtherModule, row.closeOthers);
    }
    EXPECT_TRUE(ModuleManager::GetController<ConfirmWindowController>(W::Game_Public_ConfirmWindow_View));

    // A second filling keeps the first controllers.
    auto alert = ModuleManager::GetController(W::Game_Public_AlertView);
    // The repeated filling reports the duplicates as errors, and the pointer comparison shows that
    // the registered controller was not swapped for a new one.
    ModuleHelper::getInstance().initModule();
    EXPECT_TRUE(log.containsError("ModuleManager重复添加module"));
    EXPECT_EQ(ModuleManager::GetController(W::Game_Public_AlertView), alert);
}

TEST_F(DialogTest, TheToastLoadsOnceWithItsPanelsHiddenAndNoBackgroundToShrink) {
    ModuleHelper::ShowSysMsg("请阅读并同意相关协议");
    auto view = prompt();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->root()->find("bg"), nullptr);
    EXPECT_EQ(view->root()->transform().localScale, (engine::Vec3{1, 1, 1}));  // no pop-in
    EXPECT_TRUE(view->sys_msg_border->gameObject()->activeSelf());
    EXPECT_FALSE(view->game_msg_border->gameObject()->activeSelf());
    EXPECT_EQ(view->sys_msg->text(), "请阅读并同意相关协议");
    // A system message stays up for 2 s, so 2.2 s of watching covers its one close.
    EXPECT_EQ(watchCloses(W::Game_Public_Prompt_View, 2.2).size(), 1u);

    ModuleHelper::ShowGameMsg("恭喜");
    EXPECT_EQ(prompt(), view);  // the same view, kept while closed
    EXPECT_TRUE(view->game_msg_border->gameObject()->activeSelf());
    EXPECT_EQ(view->game_msg->text(), "恭喜");
    EXPECT_TRUE(shown(W::Game_Public_Prompt_View));
}

TEST_F(DialogTest, TwoSystemMessagesHalfASecondApartCloseOnceAtTheEndOfTheSecond) {
    ModuleHelper::ShowSysMsg("first");
    auto view = prompt();
    ASSERT_TRUE(view);
    // The raw pointer is still read after the window has closed. That works because the prompt is
    // not unloaded on close and the test holds its view.
    engine::ui::Image* panel = view->sys_msg_border.get();
    advance(0.5);
    ModuleHelper::ShowSysMsg("second");
    EXPECT_EQ(view->sys_msg->text(), "second");
    // Stays at -1 if no step hits 1.8 s, which fails the check below instead of passing unnoticed.
    float alphaAt1_8 = -1;
    auto closes = watchCloses(W::Game_Public_Prompt_View, 2.6, [&] {
        // The tolerance is narrower than a step, so at most one step matches. The fade starts 1 s
        // after its message and lasts 1 s: the second message came at 0.5 s, its fade starts at
        // 1.5 s, and at 1.8 s the alpha is (1 - 0.3) squared, 0.49.
        if (std::abs(eng().time() - 1.8) < 0.005) alphaAt1_8 = panel->color().a;
    });
    // The watch runs from 0.5 s to 3.1 s, so a close left over from the first message, due at 2.0
    // s, would show up as an early one.
    ASSERT_EQ(closes.size(), 1u);
    EXPECT_NEAR(closes[0], 2.5, 0.05);
    // At 1.8 s the second fade is 0.3 s in (alpha 0.49 with the default OutQuad ease);
    // the first would have been 0.8 s in (alpha 0.04).
    EXPECT_NEAR(alphaAt1_8, 0.49f, 0.05f);
    EXPECT_NEAR(panel->color().a, 0.f, 1e-4);
}

TEST_F(DialogTest, AGameMessageEndsFirstAndCutsALaterSystemMessageShort) {
    ModuleHelper::ShowGameMsg("game");
    advance(0.2);
    ModuleHelper::ShowSysMsg("system");
    auto view = prompt();
    float sysAlphaAtClose = -1;
    bool wasShown = true;
    auto closes = watchCloses(W::Game_Public_Prompt_View, 2.4, [&] {
        // Takes the alpha on the very step that closes the window. The system message came at 0.2
        // s, so its fade starts at 1.2 s; at 1.35 s it is 0.15 s in, with an alpha of about 0.72.
        if (wasShown && !shown(W::Game_Public_Prompt_View)) sysAlphaAtClose = view->sys_msg_border->color().a;
        wasShown = shown(W::Game_Public_Prompt_View);
    });
    ASSERT_EQ(closes.size(), 1u);
    EXPECT_NEAR(closes[0], 1.35, 0.05);
    EXPECT_GT(sysAlphaAtClose, 0.5f);  // the system message was still showing
    EXPECT_EQ(view->game_msg->gameObject()->transform().localEulerAngles, (engine::Vec3{90, 0, 0}));
    EXPECT_FALSE(view->sysMsgSq.active());  // its own close, at 2.2 s, found the window closed
}

TEST_F(DialogTest, TheAlertShowsItsTextOnTopAndOkRunsTheCallbackThenCloses) {
    // The toast is opened first so that the alert has another window to be sorted above.
    ModuleHelper::ShowSysMsg("toast");
    int ran = 0;
    ModuleHelper::ShowAlertWindow("金币不足", engine::Owner::none(), [&] { ++ran; });
    auto view = ModuleManager::GetWindow<AlertWindowView>(W::Game_Public_AlertView);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->desc->text(), "金币不足");
    EXPECT_GT(sortOrder(W::Game_Public_AlertView), sortOrder(W::Game_Public_Prompt_View));
    EXPECT_EQ(view->root()->transform().localScale, (engine::Vec3{0, 0, 0}));  // pops in
    // Lets the pop-in run before the button is clicked.
    advance(0.5);

    ASSERT_TRUE(WindowInput::click(W::Game_Public_AlertView, "bg/btn_ok"));
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(shown(W::Game_Public_AlertView));  // "bg" shrinks first
    advance(0.2);
    EXPECT_FALSE(shown(W::Game_Public_AlertView));
    // The alert is unloaded on close, so the manager no longer knows it. The test's own pointer
    // keeps the view object readable, but it reports itself as no longer alive.
    EXPECT_EQ(ModuleManager::GetWindow(W::Game_Public_AlertView), nullptr);
    EXPECT_FALSE(view->alive());
    // With the alert gone, the same event must not reach its old callback, so the count stays at
    // 1.
    GameEventManager::DispatchEvent("CLICK_ALERT_WINDOW_OK");
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(log.containsError("template")) << log.all();
}

TEST_F(DialogTest, ASecondAlertReplacesTheFirstAndItsCallback) {
    std::vector<std::string> ran;
    ModuleHelper::ShowAlertWindow("one", engine::Owner::none(), [&] { ran.push_back("one"); });
    auto first = ModuleManager::GetWindow(W::Game_Public_AlertView);
    ModuleHelper::ShowAlertWindow("two", engine::Owner::none(), [&] { ran.push_back("two"); });
    auto second = ModuleManager::GetWindow<AlertWindowView>(W::Game_Public_AlertView);
    EXPECT_FALSE(first->alive());
    ASSERT_TRUE(second);
    EXPECT_EQ(second->desc->text(), "two");
    GameEventManager::DispatchEvent("CLICK_ALERT_WINDOW_OK");
    advance(0.2);
    // Comparing the whole list rules out the first callback as well as a second run of the other.
    EXPECT_EQ(ran, (std::vector<std::string>{"two"}));
    EXPECT_FALSE(shown(W::Game_Public_AlertView));

    // Without a callback OK only closes.
    ModuleHelper::ShowAlertWindow("three");
    GameEventManager::DispatchEvent("CLICK_ALERT_WINDOW_OK");
    advance(0.2);
    EXPECT_FALSE(shown(W::Game_Public_AlertView));
    EXPECT_EQ(ran.size(), 1u);
}

TEST_F(DialogTest, AnAlertOpenedByTheOkCallbackOfAnotherStaysOpen) {
    int secondRan = 0;
    // The second alert opens while the first is still handling its OK, before the first one's
    // delayed close is due.
    ModuleHelper::ShowAlertWindow("first", engine::Owner::none(), [&] {
        ModuleHelper::ShowAlertWindow("second", engine::Owner::none(), [&] { ++secondRan; });
    });
    GameEventManager::DispatchEvent("CLICK_ALERT_WINDOW_OK");
    // Longer than the closing delay, so a close still pending from the first alert would have
    // taken the second one down by now.
    advance(0.5);
    auto view = ModuleManager::GetWindow<AlertWindowView>(W::Game_Public_AlertView);
    ASSERT_TRUE(view);
    EXPECT_TRUE(shown(W::Game_Public_AlertView));
    EXPECT_EQ(view->desc->text(), "second");
    GameEventManager::DispatchEvent("CLICK_ALERT_WINDOW_OK");
    advance(0.2);
    EXPECT_EQ(secondRan, 1);
    EXPECT_FALSE(shown(W::Game_Public_AlertView));
}

TEST_F(DialogTest, TheConfirmRunsTheCallbackOfTheButtonAndAlwaysCloses) {
    struct Row {
        const char* value;
        const char* button;  // the button that raises it; none: the event is raised directly
        int ok, cancel;
    };
    // Value 1 runs the confirm callback and 2 the cancel callback; another value such as 3 runs
    // neither, yet the window still closes. In the rows with a button the value only labels the
    // trace, since the click raises the event itself.
    const Row rows[] = {
        {"1", "bg/btn_ok", 1, 0}, {"2", "bg/btn_cancel", 0, 1}, {"3", nullptr, 0, 0}, {"", nullptr, 0, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value);
        int ok = 0, cancel = 0;
        ModuleHelper::ShowConfirmWindow(
            "确定吗？", engine::Owner::none(), [&] { ++ok; }, [&] { ++cancel; });
        auto view = ModuleManager::GetWindow<ConfirmWindowView>(W::Game_Public_ConfirmWindow_View);
        ASSERT_TRUE(view);
        EXPECT_EQ(view->desc->text(), "确定吗？");
        advance(0.5);
        if (row.button)
            ASSERT_TRUE(WindowInput::click(W::Game_Public_ConfirmWindow_View, row.button));
        else
            GameEventManager::DispatchEvent("CLICK_CONFIRM_WINDOW_BTN", row.value);
        EXPECT_EQ(ok, row.ok);
        EXPECT_EQ(cancel, row.cancel);
        advance(0.2);
        EXPECT_FALSE(shown(W::Game_Public_ConfirmWindow_View));
        EXPECT_EQ(ModuleManager::GetWindow(W::Game_Public_ConfirmWindow_View), nullptr);
    }
    // No callbacks: the buttons only close.
    ModuleHelper::ShowConfirmWindow("empty");
    GameEventManager::DispatchEvent("CLICK_CONFIRM_WINDOW_BTN", "1");
    advance(0.2);
    EXPECT_FALSE(shown(W::Game_Public_ConfirmWindow_View));
}

TEST_F(DialogTest, TheShortcutsLogWhenTheirWindowIsNotRegistered) {
    eng().reset();  // empties the registry
    ModuleHelper::ShowSysMsg("x");
    ModuleHelper::ShowAlertWindow("x", engine::Owner::none(),
                                  [] { FAIL() << "never shown, never confirmed"; });
    ModuleHelper::ShowConfirmWindow("x");
    EXPECT_TRUE(log.containsError("ShowSysMsg: no window registered as Game_Public_Prompt_View"));
    EXPECT_TRUE(log.containsError("ShowAlertWindow: no window registered as Game_Public_AlertView"));
    EXPECT_TRUE(log.containsError("ShowConfirmWindow"));
    // No window layer root was created either, so the shortcuts stopped before opening anything.
    EXPECT_EQ(eng().findRoot("Bottom"), nullptr);
}

TEST_F(DialogTest, ADialogsCallbackWhoseOwnerIsGoneIsNotRunAndTheButtonStillCloses) {
    struct Caller : engine::Component {
        int oks = 0;
    };
    for (W id : {W::Game_Public_AlertView, W::Game_Public_ConfirmWindow_View}) {
        SCOPED_TRACE(winEnumName(id));
        auto caller = engine::GameObject::create("caller")->addComponent<Caller>();
        // The callbacks capture a raw pointer so that they do not keep the caller alive
        // themselves.
        Caller* raw = caller.get();
        if (id == W::Game_Public_AlertView)
            ModuleHelper::ShowAlertWindow("x", raw, [raw] { ++raw->oks; });
        else
            ModuleHelper::ShowConfirmWindow(
                "x", raw, [raw] { ++raw->oks; }, [raw] { ++raw->oks; });
        std::weak_ptr<Caller> weak = caller;
        engine::GameObject::destroy(caller->gameObject());
        // Drops the test's own reference; once the destroyed object is released, the weak pointer
        // must be expired, which also shows that the open dialog does not hold its owner.
        caller.reset();
        advance(0.5);
        ASSERT_TRUE(weak.expired());
        ASSERT_TRUE(WindowInput::click(id, "bg/btn_ok"));  // the callback would reach the freed caller
        advance(0.2);
        EXPECT_FALSE(shown(id));
    }
}
