/*
 * Drives ModuleManager through opening, closing and reopening windows, and checks the view's
 * lifetime, the sort order, the canvas, the animations and the registry. A test registers a window
 * under its id, opens it, and then lets game time pass with advance, since the animations and
 * fixed steps move only with it. Each opening takes the next sort order, 5 higher than the last,
 * so the expected numbers depend on how many openings came before. The views write what happens to
 * them into records, which the tests read back.
 */
#include <gtest/gtest.h>

#include "TestWindows.h"
#include "engine/ui/RaycastReceiver.h"
#include "engine/ui/Text.h"

using W = WinEnum;

class ModuleManagerTest : public WindowTest {};

TEST_F(ModuleManagerTest, AWindowThatUnloadsOnCloseIsBuiltAfreshAtEachOpening) {
    // Counts from before the opening. The checks are relative to them, so listeners that belong to
    // the engine do not matter.
    const size_t fixed = listeners("GAME_FixedUpdate"), frame = listeners("GAME_Update"),
                 second = listeners("GAME_SecondUpdate");
    add(W::Game_Main_View, "Plain", {.unload = true});

    // Holding the views keeps their memory in use, so a new view cannot get an old address and the
    // inequality checks below mean something.
    std::vector<std::shared_ptr<CountingView>> seen;
    std::vector<int> orders;
    for (int i = 0; i < 3; ++i) {
        ModuleManager::OpenModule(W::Game_Main_View);
        seen.push_back(view(W::Game_Main_View));
        orders.push_back(sortOrder(W::Game_Main_View));
        ASSERT_TRUE(seen.back());
        EXPECT_TRUE(shown(W::Game_Main_View));
        // One above the start in every round, not one more each time: reopening must take the
        // replaced view's listeners away.
        EXPECT_EQ(listeners("GAME_FixedUpdate"), fixed + 1);
        EXPECT_EQ(listeners("GAME_Update"), frame + 1);
        EXPECT_EQ(listeners("GAME_SecondUpdate"), second + 1);
    }
    EXPECT_EQ(orders, (std::vector<int>{5, 10, 15}));
    EXPECT_NE(seen[0], seen[1]);
    EXPECT_NE(seen[1], seen[2]);
    EXPECT_FALSE(seen[0]->alive());
    EXPECT_FALSE(seen[1]->alive());
    EXPECT_EQ(records[1].inits, 3);
    EXPECT_EQ(records[1].finishes, 3);
    EXPECT_EQ(log.count("show window Game_Main_View"), 3u);

    // Only the live view steps.
    advance(0.1);
    // 0.1 s holds five fixed steps of 0.02 s. If the two replaced views still stepped, this would
    // be 15.
    EXPECT_EQ(records[1].fixedSteps, 5);

    ModuleManager::CLoseModule(W::Game_Main_View);  // no "bg": at once
    EXPECT_EQ(ModuleManager::GetWindow(W::Game_Main_View), nullptr);
    EXPECT_FALSE(ModuleManager::GetController(W::Game_Main_View)->isLoad);
    EXPECT_EQ(listeners("GAME_FixedUpdate"), fixed);
    EXPECT_EQ(listeners("GAME_Update"), frame);
    EXPECT_EQ(listeners("GAME_SecondUpdate"), second);
    advance(0.1);
    EXPECT_EQ(records[1].fixedSteps, 5);
}

TEST_F(ModuleManagerTest, AWindowThatStaysLoadedKeepsItsViewAndItsFixedStep) {
    add(W::Game_Public_Prompt_View, "Plain", {.unload = false});
    ModuleManager::OpenModule(W::Game_Public_Prompt_View);
    auto first = view(W::Game_Public_Prompt_View);
    EXPECT_EQ(sortOrder(W::Game_Public_Prompt_View), 5);

    ModuleManager::CLoseModule(W::Game_Public_Prompt_View);
    EXPECT_FALSE(shown(W::Game_Public_Prompt_View));
    EXPECT_EQ(view(W::Game_Public_Prompt_View), first);
    EXPECT_TRUE(ModuleManager::GetController(W::Game_Public_Prompt_View)->isLoad);
    advance(0.1);
    // Hiding a window that stays loaded does not unsubscribe it, so its fixed step must cope with
    // running while nothing is shown.
    EXPECT_EQ(records[90001].fixedSteps, 5);  // closed, still stepping

    ModuleManager::OpenModule(W::Game_Public_Prompt_View);
    EXPECT_EQ(view(W::Game_Public_Prompt_View), first);
    EXPECT_TRUE(shown(W::Game_Public_Prompt_View));
    EXPECT_EQ(sortOrder(W::Game_Public_Prompt_View), 10);
    EXPECT_EQ(records[90001].inits, 1);
    // One init but two finishes: the init belongs to building the view, the finish to each
    // opening.
    EXPECT_EQ(records[90001].finishes, 2);

    // Opening it while it is shown closes it and shows it again at once, on top.
    ModuleManager::OpenModule(W::Game_Public_Prompt_View);
    EXPECT_TRUE(shown(W::Game_Public_Prompt_View));
    EXPECT_EQ(sortOrder(W::Game_Public_Prompt_View), 15);
    EXPECT_EQ(records[90001].inits, 1);
}

TEST_F(ModuleManagerTest, TheRootCanvasGetsTheSortOrderAndOnlyANewOneGetsTheRest) {
    struct Row {
        const char* name;
        const char* path;
        Flags flags;
        bool overrideSorting;
        bool receiver;
    };
    const Row rows[] = {
        {"new canvas", "Plain", {}, true, true},
        {"new canvas, no ray click", "Plain", {.noRayClick = true}, true, false},
        {"own canvas", "OwnCanvas", {}, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Starts the sort order over, so the second window opened gets 10 in every row.
        eng().reset();
        add(W::Game_Main_View, row.path, row.flags);
        add(W::Game_Top_View, row.path, row.flags);
        ModuleManager::OpenModule(W::Game_Main_View);
        ModuleManager::OpenModule(W::Game_Top_View);
        auto root = view(W::Game_Top_View)->root();
        // A template that brings its own canvas must not be given a second one. It takes the sort
        // order but keeps its own overrideSorting and gets no receiver.
        EXPECT_EQ(root->getComponentsInChildren<engine::ui::Canvas>().size(), 1u);
        auto canvas = root->getComponent<engine::ui::Canvas>();
        EXPECT_EQ(canvas->sortingOrder, 10);
        EXPECT_EQ(canvas->overrideSorting, row.overrideSorting);
        EXPECT_EQ(bool(root->getComponent<engine::ui::RaycastReceiver>()), row.receiver);
    }
    // A root without a UI rectangle gets no canvas at all.
    add(W::Game_Rank_View, "NoRect");
    ModuleManager::OpenModule(W::Game_Rank_View);
    EXPECT_EQ(sortOrder(W::Game_Rank_View), -1);
}

TEST_F(ModuleManagerTest, ThePopInScalesTheRootUnlessTheWindowSaysNot) {
    add(W::Game_Main_View, "Plain", {.noScale = false});
    add(W::Game_Top_View, "Plain", {.noScale = true});
    ModuleManager::OpenModule(W::Game_Main_View);
    ModuleManager::OpenModule(W::Game_Top_View);
    auto popped = view(W::Game_Main_View)->root();
    auto fixed = view(W::Game_Top_View)->root();
    // Read before any frame has run: the pop-in sets the scale to zero at the opening itself, so
    // the window does not flash at full size.
    EXPECT_EQ(popped->transform().localScale, (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(fixed->transform().localScale, (engine::Vec3{1, 1, 1}));
    float peak = 0;
    for (int i = 0; i < 25; ++i) {
        advance(0.02);
        peak = std::max(peak, popped->transform().localScale.x);
    }
    // The 25 steps cover 0.5 s. The scale overshoots to about 1.05 and then settles at exactly 1,
    // so the peak has to be collected on the way.
    EXPECT_NEAR(peak, 1.05f, 0.01f);
    EXPECT_EQ(popped->transform().localScale, (engine::Vec3{1, 1, 1}));
    EXPECT_EQ(fixed->transform().localScale, (engine::Vec3{1, 1, 1}));
}

TEST_F(ModuleManagerTest, ClosingPlaysTheCloseAnimationOfAWindowWithABackground) {
    struct Row {
        const char* path;
        Flags flags;
        bool animated;  // still shown until the 0.15 s animation has run
    };
    const Row rows[] = {
        {"WithBg", {.unload = false}, true},
        {"WithBg", {.unload = false, .noScaleClose = true}, false},
        {"Plain", {.unload = false}, false},
        {"DeepBg", {.unload = false}, false},  // "bg" must be a direct child
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.path) + (row.flags.noScaleClose ? ", no close animation" : ""));
        eng().reset();
        add(W::Game_Main_View, row.path, row.flags);
        ModuleManager::OpenModule(W::Game_Main_View);
        advance(0.1);
        // Looked up before the close and read after it, which works because every row keeps its
        // view loaded. It is null where the template has no such child, hence the test in the
        // loop.
        engine::GameObject* bg = view(W::Game_Main_View)->root()->find("bg");
        ModuleManager::CLoseModule(W::Game_Main_View);
        EXPECT_EQ(shown(W::Game_Main_View), row.animated);
        float peak = 0;
        for (int i = 0; i < 7; ++i) {  // 0.14 s
            advance(0.02);
            if (bg) peak = std::max(peak, bg->transform().localScale.x);
        }
        EXPECT_EQ(shown(W::Game_Main_View), row.animated);
        // Brings the time from 0.14 s to 0.18 s, past the 0.15 s of the animation. The window must
        // be hidden now and not earlier.
        advance(0.04);
        EXPECT_FALSE(shown(W::Game_Main_View));
        if (row.animated) {
            EXPECT_NEAR(peak, 1.05f, 0.01f);
            // The background first grows to 1.05, then shrinks to 0.3, where it is left when the
            // window is hidden.
            EXPECT_NEAR(bg->transform().localScale.x, 0.3f, 1e-4);
        }
    }
}

TEST_F(ModuleManagerTest, AWindowReopenedWhileItsCloseAnimatesStaysOpen) {
    for (bool unload : {true, false}) {
        SCOPED_TRACE(unload ? "unloads on close" : "stays loaded");
        eng().reset();
        records.clear();
        add(W::SLOT_CITY_VIEW, "WithBg", {.unload = unload});
        ModuleManager::OpenModule(W::SLOT_CITY_VIEW);
        auto first = view(W::SLOT_CITY_VIEW);
        advance(0.1);
        ModuleManager::CLoseModule(W::SLOT_CITY_VIEW);
        advance(0.06);  // the animation is half way
        ModuleManager::OpenModule(W::SLOT_CITY_VIEW);
        auto second = view(W::SLOT_CITY_VIEW);
        ASSERT_TRUE(second);
        // A window that unloads gets a new view even though the old one is still animating; one
        // that stays loaded gets the same view back.
        EXPECT_EQ(second == first, !unload);
        // Well past the moment when the interrupted animation would have ended. Its ending must
        // not hide or unload the window that was opened since.
        advance(0.5);
        EXPECT_TRUE(shown(W::SLOT_CITY_VIEW));
        EXPECT_EQ(view(W::SLOT_CITY_VIEW), second);
        EXPECT_TRUE(second->alive());
        // Closing this opening still works.
        ModuleManager::CLoseModule(W::SLOT_CITY_VIEW);
        advance(0.2);
        EXPECT_FALSE(shown(W::SLOT_CITY_VIEW));
    }
}

TEST_F(ModuleManagerTest, OpeningAWindowThatClosesOthersAndReopensTheTopBar) {
    add(W::SLOT_CITY_VIEW, "WithBg", {.unload = true, .closeOthers = true});
    add(W::Game_Top_View, "WithBg", {.unload = true});
    // The main window's after-open hook opens the top bar again, as the main window does.
    engine::WindowManager::instance().add(int(W::Game_Main_View), "Game_Main_View", [this] {
        auto v = std::make_shared<CountingView>("Windows/Test/Plain", records);
        // Opens the top bar from inside the main window's own opening, while the other windows are
        // being closed.
        v->onFinish = [] { ModuleManager::OpenModule(W::Game_Top_View); };
        return v;
    });
    ModuleManager::CreateModule(
        std::make_shared<TestController>(W::Game_Main_View, Flags{.unload = true, .closeOthers = true}));
    ModuleManager::OpenModule(W::SLOT_CITY_VIEW);  // 5
    ModuleManager::OpenModule(W::Game_Top_View);   // 10
    auto oldTop = view(W::Game_Top_View);
    auto city = view(W::SLOT_CITY_VIEW);
    advance(0.5);

    ModuleManager::OpenModule(W::Game_Main_View);  // 15, then the top bar 20
    EXPECT_EQ(sortOrder(W::Game_Main_View), 15);
    EXPECT_EQ(sortOrder(W::Game_Top_View), 20);
    // The top bar was closing when it was opened again, so its old view goes at once instead of
    // after the animation. The city window is not reopened and plays its animation to the end.
    EXPECT_FALSE(oldTop->alive());
    EXPECT_TRUE(shown(W::SLOT_CITY_VIEW));  // its close animation runs
    advance(0.5);
    EXPECT_FALSE(shown(W::SLOT_CITY_VIEW));
    EXPECT_FALSE(city->alive());
    EXPECT_TRUE(shown(W::Game_Main_View));
    EXPECT_TRUE(shown(W::Game_Top_View));
    // Counts openings, not open windows: city, top bar, main and the top bar again. Times 5, that
    // is the top bar's 20.
    EXPECT_EQ(ModuleManager::moduleCount, 4);
}

TEST_F(ModuleManagerTest, TheRegistryKeepsTheFirstControllerAndIgnoresUnknownIds) {
    auto first = add(W::Game_Main_View, "Plain");
    auto second = std::make_shared<TestController>(W::Game_Main_View, Flags{});
    ModuleManager::CreateModule(second);
    EXPECT_TRUE(log.containsError("ModuleManager重复添加module"));
    EXPECT_EQ(ModuleManager::GetController(W::Game_Main_View), first);
    EXPECT_EQ(ModuleManager::getInstance().controllers().size(), 1u);

    EXPECT_EQ(ModuleManager::GetController(W::Game_Shop_View), nullptr);
    EXPECT_EQ(ModuleManager::GetWindow(W::Game_Shop_View), nullptr);
    EXPECT_EQ(ModuleManager::GetWindow(W::Game_Main_View), nullptr);  // registered, not loaded
    ModuleManager::OpenModule(W::Game_Shop_View);
    ModuleManager::CLoseModule(W::Game_Shop_View);
    ModuleManager::CLoseModule(W::Game_Main_View);
    // Opening an unknown id and closing windows that are not loaded use up no sort order.
    EXPECT_EQ(ModuleManager::moduleCount, 0);
    EXPECT_EQ(records.size(), 0u);
}

TEST_F(ModuleManagerTest, AWindowWhoseTemplateLacksADeclaredChildIsNotOpened) {
    engine::WindowManager::instance().add(int(W::Game_Rank_View), "Game_Rank_View", [this] {
        // Declares a child that the Plain template does not have, so binding fails when the window
        // is opened, not when it is registered.
        struct Needy : CountingView {
            Needy(std::map<int, ViewRecord>& r) : CountingView("Windows/Test/Plain", r) {
                bindChild("bg/title", title);
            }
            engine::Ref<engine::ui::Text> title;
        };
        return std::make_shared<Needy>(records);
    });
    ModuleManager::CreateModule(std::make_shared<TestController>(W::Game_Rank_View, Flags{}));
    ModuleManager::OpenModule(W::Game_Rank_View);
    EXPECT_TRUE(log.containsError("Game_Rank_View")) << log.all();
    EXPECT_TRUE(log.containsError("bg/title"));
    // A failed opening leaves the controller as it was, registered but not loaded, and GetWindow
    // gives null, not a half-bound view.
    EXPECT_FALSE(ModuleManager::GetController(W::Game_Rank_View)->isLoad);
    EXPECT_EQ(ModuleManager::GetWindow(W::Game_Rank_View), nullptr);
    EXPECT_FALSE(log.contains("show window Game_Rank_View\n"));
    EXPECT_EQ(records.size(), 0u);
}
