/*
 * Checks which object gets the down, up, click and exit notifications of a pointer, and in what
 * order. Small handler components append a line to a shared journal, and each test compares the
 * whole journal, so an extra or missing event fails as well as a wrong order. The fixture puts two
 * images side by side on one canvas. Most input names its target by path through PointerInput; raw
 * screen coordinates serve where a point matters or the object is gone.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "PointerInput.h"
#include "UiScene.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"

using engine::GameObject;
using namespace engine::ui;

namespace {

using Journal = std::vector<std::string>;

// Writes "<object>:<event>" for each notification it receives.
struct Recorder : engine::Component,
                  PointerDownHandler,
                  PointerUpHandler,
                  PointerClickHandler,
                  PointerExitHandler {
    // The journal belongs to the fixture; the component only borrows the pointer.
    explicit Recorder(Journal* j) : journal(j) {}
    void note(const char* what) { journal->push_back(gameObject()->name() + ":" + what); }
    void onPointerDown(const PointerEvent&) override { note("down"); }
    void onPointerUp(const PointerEvent&) override { note("up"); }
    void onPointerClick(const PointerEvent&) override { note("click"); }
    void onPointerExit(const PointerEvent&) override { note("exit"); }
    Journal* journal;
};

// Has no down handler, so it shows that a press can be taken for the click alone. It also records
// the event's target, or "-" when there is none.
struct ClickOnly : engine::Component, PointerClickHandler {
    explicit ClickOnly(Journal* j) : journal(j) {}
    void onPointerClick(const PointerEvent& e) override {
        journal->push_back(gameObject()->name() + ":click@" + (e.target ? e.target->name() : "-"));
    }
    Journal* journal;
};

// Destroys its own object in the middle of the press. The destroy is the last thing done there,
// and a later up or click would show in the journal.
struct DestroysOnDown : engine::Component, PointerDownHandler, PointerUpHandler, PointerClickHandler {
    explicit DestroysOnDown(Journal* j) : journal(j) {}
    void onPointerDown(const PointerEvent&) override { GameObject::destroyImmediate(gameObject()); }
    void onPointerUp(const PointerEvent&) override { journal->push_back("up"); }
    void onPointerClick(const PointerEvent&) override { journal->push_back("click"); }
    Journal* journal;
};

}  // namespace

class PointerRoutingTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        root = UiScene::canvas("W");
        // The canvas centre is at 540, 960 on the screen, so "a" is centred at x 340 and "b" at
        // 740.
        a = UiScene::image(root, "a", {-200, 0});
        b = UiScene::image(root, "b", {200, 0});
    }
    Journal j;
    GameObject* root = nullptr;
    GameObject* a = nullptr;
    GameObject* b = nullptr;
};

TEST_F(PointerRoutingTest, ATapDeliversDownUpClickThenExit) {
    a->addComponent<Recorder>(&j);
    ASSERT_TRUE(PointerInput::click("W/a"));
    // The release also counts as leaving the object, hence the exit after the click.
    EXPECT_EQ(j, (Journal{"a:down", "a:up", "a:click", "a:exit"}));
    EXPECT_FALSE(pointerIsDown());
}

TEST_F(PointerRoutingTest, ReleasingElsewhereGivesUpAndExitButNoClick) {
    a->addComponent<Recorder>(&j);
    b->addComponent<Recorder>(&j);
    PointerInput::press("W/a");
    EXPECT_EQ(pressedObject(), a);
    // The up goes to the object that was pressed, not the one under the pointer. "b" records too,
    // yet gets nothing.
    PointerInput::release("W/b");
    EXPECT_EQ(j, (Journal{"a:down", "a:up", "a:exit"}));
}

TEST_F(PointerRoutingTest, LeavingAndComingBackBeforeTheReleaseStillClicks) {
    a->addComponent<Recorder>(&j);
    PointerInput::press("W/a");
    PointerInput::moveTo("W/b");
    PointerInput::moveTo("W/a");
    PointerInput::release("W/a");
    // The first exit comes from moving to "b", the second from the release. A click needs only
    // that the release is over the pressed object again.
    EXPECT_EQ(j, (Journal{"a:down", "a:exit", "a:up", "a:click", "a:exit"}));
}

TEST_F(PointerRoutingTest, TheNearestHandlerUpTheTreeTakesThePress) {
    // "icon" covers the middle of "a" and has no handler; "a" and the root do.
    UiScene::image(a, "icon", {}, {40, 40});
    a->addComponent<Recorder>(&j);
    root->addComponent<Recorder>(&j);
    PointerInput::click("W/a/icon");
    // Down, up and click stop at the nearest handler, but the exit reaches each object the pointer
    // leaves, so the root has one too.
    EXPECT_EQ(j, (Journal{"a:down", "a:up", "a:click", "a:exit", "W:exit"}));
}

TEST_F(PointerRoutingTest, MovingFromAChildOntoItsParentIsNoExitOfTheParent) {
    GameObject* icon = UiScene::image(a, "icon", {30, 0}, {40, 40});
    icon->addComponent<Recorder>(&j);
    a->addComponent<Recorder>(&j);
    PointerInput::press("W/a/icon");
    // The icon covers 10 to 50 right of the centre of "a"; this point is 30 left of it. The
    // pointer is still within "a", which therefore gets no exit.
    engine::ui::pointerMove(540 - 200 - 30, 960);  // on "a", off "icon"
    EXPECT_EQ(j, (Journal{"icon:down", "icon:exit"}));
}

TEST_F(PointerRoutingTest, AClickOnlyHandlerTakesThePressWhenNothingHandlesDown) {
    a->addComponent<ClickOnly>(&j);
    PointerInput::click("W/a");
    EXPECT_EQ(j, (Journal{"a:click@a"}));
}

TEST_F(PointerRoutingTest, DisabledHandlersAreSkippedForTheNextOneUp) {
    auto rec = a->addComponent<Recorder>(&j);
    root->addComponent<Recorder>(&j);
    rec->setEnabled(false);
    PointerInput::click("W/a");
    // The disabled recorder misses the exit as well, not just the press.
    EXPECT_EQ(j, (Journal{"W:down", "W:up", "W:click", "W:exit"}));
}

TEST_F(PointerRoutingTest, AnObjectDestroyedDuringThePressGetsNothingMore) {
    a->addComponent<DestroysOnDown>(&j);
    PointerInput::press("W/a");
    EXPECT_EQ(pressedObject(), nullptr);
    // The object can no longer be found by path, so the release goes to the point where it stood.
    engine::ui::pointerUp(540 - 200, 960);
    EXPECT_TRUE(j.empty());
}

TEST_F(PointerRoutingTest, DeferredDestroyBetweenDownAndUpDropsTheClick) {
    a->addComponent<Recorder>(&j);
    PointerInput::press("W/a");
    // Unlike destroyImmediate(), this takes effect later, so time has to advance before the
    // release. The journal then stays at the down: no up, click or exit.
    GameObject::destroy(a);
    advance(0.02);
    engine::ui::pointerUp(540 - 200, 960);
    EXPECT_EQ(j, (Journal{"a:down"}));
}

TEST_F(PointerRoutingTest, ASecondDownReleasesTheFirstPress) {
    a->addComponent<Recorder>(&j);
    b->addComponent<Recorder>(&j);
    PointerInput::press("W/a");
    PointerInput::press("W/b");
    PointerInput::release("W/b");
    // The press on "b" first closes the one on "a" with up and exit but no click, before "b" hears
    // of its own down.
    EXPECT_EQ(j, (Journal{"a:down", "a:up", "a:exit", "b:down", "b:up", "b:click", "b:exit"}));
}

TEST_F(PointerRoutingTest, AMissFallsThroughToNothing) {
    a->addComponent<Recorder>(&j);
    // A point near the screen's corner, far from both images.
    engine::ui::pointerDown(10, 10);
    engine::ui::pointerUp(10, 10);
    EXPECT_TRUE(j.empty());
    EXPECT_EQ(pressedObject(), nullptr);
}
