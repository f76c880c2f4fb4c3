/*
 * Opens windows through ModuleManager and checks how a view sizes its root, keeps and drops its
 * event listeners, and runs its closing animation. What a view heard and how many fixed steps it
 * took are read from records, indexed by window id: 1 for the main view and 1001 for the top one.
 * Listeners are counted on the bus before and after an action, so one left behind shows as a
 * difference. The checks on closing also make sure that a dispatch already under way does not call
 * a view that has just been unloaded.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "TestWindows.h"
#include "core/GameEventManager.h"

using W = WinEnum;

class BaseViewTest : public WindowTest {};

TEST_F(BaseViewTest, TheRootIsSizedToTheDesignFrame) {
    // The design frame is 750 by 1334. When width is followed, it stays 750 and the height is 750
    // × 2340 / 1080 = 1625; otherwise the height stays 1334 and the width is 1334 × 1080 / 2340 =
    // 615.69.
    struct Row {
        int width, height;
        bool followWidth;
        const char* path;
        float rootWidth, rootHeight;
    };
    const Row rows[] = {
        {1080, 2340, true, "Plain", 750, 1625},        {1080, 1920, true, "Plain", 750, 1333.333f},
        {1080, 2340, false, "Plain", 615.6923f, 1334}, {750, 1334, true, "Plain", 750, 1334},
        {1080, 2340, true, "NoRect", 100, 100},  // no UI rectangle: left as it is
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.width) + "x" + std::to_string(row.height) + " " + row.path +
                     (row.followWidth ? "" : ", height-following"));
        // The reset forgets registered windows, so add has to come after it. Screen size and
        // follow mode are set before the window opens, as its root is sized then.
        eng().reset();
        eng().setScreenSize(row.width, row.height);
        GameConfig::isFllowerWidth = row.followWidth;
        add(W::Game_Main_View, row.path);
        ModuleManager::OpenModule(W::Game_Main_View);
        auto root = view(W::Game_Main_View)->root();
        EXPECT_NEAR(root->rectWidth(), row.rootWidth, 0.01);
        EXPECT_NEAR(root->rectHeight(), row.rootHeight, 0.01);
    }
}

TEST_F(BaseViewTest, ARootStretchedByItsAnchorsStillGetsTheFrameSize) {
    // Anchors from 0 to 1 with a sizeDelta of zero make a rectangle as large as its parent, so the
    // sizeDelta alone does not tell the root's size. The result must still be the 750 by 1625 of a
    // plain root.
    assets.write("Windows/Test/Stretched.json",
                 R"({"rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}})");
    eng().setScreenSize(1080, 2340);
    add(W::Game_Main_View, "Stretched");
    ModuleManager::OpenModule(W::Game_Main_View);
    auto root = view(W::Game_Main_View)->root();
    EXPECT_NEAR(root->rectWidth(), 750, 0.01);
    EXPECT_NEAR(root->rectHeight(), 1625, 0.01);
}

TEST_F(BaseViewTest, ASecondListenerUnderOneNameIsRefused) {
    add(W::Game_Main_View, "Plain");
    ModuleManager::OpenModule(W::Game_Main_View);
    auto v = view(W::Game_Main_View);
    v->listen("TEST_PING");
    // Counted with the first listener in place; the same count after the refusals shows that a
    // refused listener never reached the bus.
    const size_t before = listeners("TEST_PING");
    int second = 0;
    EXPECT_THROW(v->AddEventListener("TEST_PING", {v, [&](const EventValue&) { ++second; }}),
                 std::invalid_argument);
    EXPECT_THROW(v->listen("GAME_FixedUpdate"), std::invalid_argument);  // Init took that name
    EXPECT_EQ(listeners("TEST_PING"), before);
    GameEventManager::DispatchEvent("TEST_PING", "a");
    EXPECT_EQ(records[1].heard, (std::vector<std::string>{"TEST_PING:a"}));
    EXPECT_EQ(second, 0);
    // The names come in the order they were taken: the view's own three first, then the one added
    // by the test.
    EXPECT_EQ(v->listenedEvents(), (std::vector<std::string>{"GAME_FixedUpdate", "GAME_Update",
                                                             "GAME_SecondUpdate", "TEST_PING"}));

    // The recorded listener comes off by name; an unrecorded one changes nothing recorded.
    v->RemoveEventListner("TEST_PING", {v, [](const EventValue&) {}});
    GameEventManager::DispatchEvent("TEST_PING", "b");
    EXPECT_EQ(records[1].heard.size(), 2u);  // a listener built anew is not the one on the bus
}

TEST_F(BaseViewTest, AViewUnloadedDuringADispatchIsNotCalledAgain) {
    add(W::Game_Main_View, "Plain");
    add(W::Game_Top_View, "Plain");
    ModuleManager::OpenModule(W::Game_Main_View);
    ModuleManager::OpenModule(W::Game_Top_View);
    auto main = view(W::Game_Main_View);
    auto top = view(W::Game_Top_View);
    // The main window, called first, closes the top bar; the dispatch still holds the top
    // bar's listener.
    main->listen("TEST_CLOSE_TOP", [] { ModuleManager::CLoseModule(W::Game_Top_View); });
    // Added after the main window's listener, so the main window is called first and the top one
    // is unloaded before its turn.
    top->listen("TEST_CLOSE_TOP");
    GameEventManager::DispatchEvent("TEST_CLOSE_TOP");
    EXPECT_FALSE(top->alive());
    EXPECT_EQ(records[1].heard.size(), 1u);
    EXPECT_TRUE(records[1001].heard.empty());

    // The same on the fixed step.
    ModuleManager::OpenModule(W::Game_Top_View);
    auto top2 = view(W::Game_Top_View);
    // −1 means the top window has not been closed yet; the step callback uses it to close the
    // window only once.
    int topStepsAtClose = -1;
    main->onStep = [&] {
        if (topStepsAtClose >= 0) return;
        // Noted just before the close. Comparing with this value works whether or not the top view
        // had its step before the main one in that round.
        topStepsAtClose = records[1001].fixedSteps;
        ModuleManager::CLoseModule(W::Game_Top_View);
    };
    advance(0.1);
    EXPECT_FALSE(top2->alive());
    EXPECT_EQ(records[1001].fixedSteps, topStepsAtClose);
    // 0.1 s gives five fixed steps, one every 0.02 s; the main view goes on stepping after closing
    // the other.
    EXPECT_EQ(records[1].fixedSteps, 5);
}

TEST_F(BaseViewTest, AViewThatUnloadsItselfInItsListenerHearsNothingMore) {
    add(W::Game_Main_View, "Plain");
    ModuleManager::OpenModule(W::Game_Main_View);
    auto v = view(W::Game_Main_View);
    // Counted before listening, so a return to this number means that the view's listener is off
    // the bus as soon as the dispatch ends, without waiting for a frame.
    const size_t before = listeners("TEST_SELF_CLOSE");
    v->listen("TEST_SELF_CLOSE", [] { ModuleManager::CLoseModule(W::Game_Main_View); });
    GameEventManager::DispatchEvent("TEST_SELF_CLOSE");
    EXPECT_FALSE(v->alive());
    EXPECT_EQ(listeners("TEST_SELF_CLOSE"), before);
    // Dispatched once before and once after the objects are destroyed at the end of the frame;
    // neither may add to the single event heard.
    GameEventManager::DispatchEvent("TEST_SELF_CLOSE");
    advance(0.1);
    GameEventManager::DispatchEvent("TEST_SELF_CLOSE");
    EXPECT_EQ(records[1].heard.size(), 1u);
}

TEST_F(BaseViewTest, DestroyedObjectsTakeTheirListenersWithThem) {
    add(W::Game_Main_View, "Plain");
    ModuleManager::OpenModule(W::Game_Main_View);
    // Counted while the view is open, so exactly one less is expected once its objects are gone.
    const size_t with = listeners("GAME_FixedUpdate");
    auto v = view(W::Game_Main_View);
    engine::GameObject::destroy(v->root());  // not through the manager
    // The destruction happens at the end of a frame, and the listeners go with it.
    advance(0.02);
    EXPECT_EQ(listeners("GAME_FixedUpdate"), with - 1);
    EXPECT_TRUE(v->listenedEvents().empty());
}

TEST_F(BaseViewTest, TheCloseAnimationRunsItsCallbackAtOnceWithoutABackground) {
    struct Row {
        const char* path;
        double callbackAfter;  // seconds; 0: during the call
    };
    // DeepBg behaves like Plain: its callback runs during the call. WithBg alone takes the 0.15 s
    // of an animation.
    const Row rows[] = {{"Plain", 0}, {"DeepBg", 0}, {"WithBg", 0.15}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        eng().reset();
        add(W::Game_Main_View, row.path, {.unload = false});
        ModuleManager::OpenModule(W::Game_Main_View);
        auto v = view(W::Game_Main_View);
        const double start = eng().time();
        // Negative means not run yet. A callback that never runs leaves −1, which fails the
        // comparison below.
        double ranAt = -1;
        v->CloseViewDisAppearAni(engine::Owner::none(), [&] { ranAt = eng().time() - start; });
        v->CloseViewDisAppearAni(engine::Owner::none(), {});  // no callback: nothing to run
        // Waits at most 0.2 s in steps of 0.01 s. When the callback ran during the call, ranAt is
        // already 0 and the loop is skipped. The tolerance of 0.025 leaves room for the size of a
        // step.
        for (int i = 0; i < 20 && ranAt < 0; ++i) advance(0.01);
        EXPECT_NEAR(ranAt, row.callbackAfter, 0.025);
        EXPECT_TRUE(shown(W::Game_Main_View));  // the animation itself closes nothing
    }
}
