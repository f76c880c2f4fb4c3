/*
 * Checks which graphic a screen point hits when canvases, nesting, transforms and masks compete
 * for it. Each test builds a scene with UiScene, casts at or near the screen centre, 540, 960, and
 * compares the name of the topmost object. Canvas order decides first, then the position in the
 * tree. Properties are changed between casts on the same scene, so the tests also show that a
 * change counts from the next cast on.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "UiScene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RaycastReceiver.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"

using engine::GameObject;
using namespace engine::ui;

class RaycastTest : public EngineFixture {
  protected:
    // The name of the topmost object hit at the screen centre, or "-".
    std::string topAtCentre() {
        // raycast() gives null when nothing is hit, which becomes "-" so that cases can compare
        // names.
        GameObject* o = raycast({540, 960});
        return o ? o->name() : "-";
    }
};

TEST_F(RaycastTest, HigherCanvasOrdersWinWhateverTheSceneOrder) {
    GameObject* high = UiScene::canvas("high", 10);
    UiScene::image(high, "top");
    GameObject* low = UiScene::canvas("low", 5);
    UiScene::image(low, "under");
    EXPECT_EQ(topAtCentre(), "top");
    // The canvas with the higher order was created first, so creation order alone would have put
    // it below. Lowering its order to 1 puts it under the 5 of the other.
    high->getComponent<Canvas>()->sortingOrder = 1;
    EXPECT_EQ(topAtCentre(), "under");
    auto all = raycastAll({540, 960});
    ASSERT_EQ(all.size(), 2u);
    // raycastAll() lists hits from the top down, so the last one is the lowest.
    EXPECT_EQ(all[1]->gameObject()->name(), "top");
}

TEST_F(RaycastTest, WithinOneOrderTheLaterInTheTreeIsOnTop) {
    GameObject* w = UiScene::canvas("w");
    UiScene::image(w, "first");
    GameObject* second = UiScene::image(w, "second");
    UiScene::image(second, "child", {}, {20, 20});
    EXPECT_EQ(topAtCentre(), "child");
    // The child reaches only 10 to each side of the centre, so 40 to the right lies on its parent
    // alone.
    engine::ui::pointerMove(540 + 40, 960);
    EXPECT_EQ(raycast({540 + 40, 960})->name(), "second");
}

TEST_F(RaycastTest, NestedCanvasesInheritTheirParentsOrderUnlessTheyOverride) {
    GameObject* w = UiScene::canvas("w", 3);
    GameObject* nested = UiScene::subCanvas(w, "nested", 100, false);
    UiScene::image(nested, "inNested");
    GameObject* other = UiScene::canvas("other", 4);
    UiScene::image(other, "inOther");
    // The nested canvas has an order of 100 of its own, but without the override it takes the 3 of
    // its parent and loses to 4.
    EXPECT_EQ(nested->getComponent<Canvas>()->renderOrder(), 3);
    EXPECT_EQ(topAtCentre(), "inOther");
    nested->getComponent<Canvas>()->overrideSorting = true;
    EXPECT_EQ(nested->getComponent<Canvas>()->renderOrder(), 100);
    EXPECT_EQ(topAtCentre(), "inNested");
}

TEST_F(RaycastTest, OnlyEnabledRaycastTargetsOnActiveObjectsUnderAReceiverCount) {
    struct Case {
        const char* what;
        std::function<void(GameObject* w, GameObject* img)> change;
        std::string expected;
    };
    // Where the change takes "img" out of play, the cast falls through to "under" on the lower
    // canvas. The text case has no text set and still hits, so the rectangle counts and not the
    // characters.
    std::vector<Case> cases = {
        {"as built", [](GameObject*, GameObject*) {}, "img"},
        {"raycastTarget off",
         [](GameObject*, GameObject* i) { i->getComponent<Image>()->setRaycastTarget(false); }, "under"},
        {"image disabled", [](GameObject*, GameObject* i) { i->getComponent<Image>()->setEnabled(false); },
         "under"},
        {"object inactive", [](GameObject*, GameObject* i) { i->setActive(false); }, "under"},
        {"canvas without receiver",
         [](GameObject* w, GameObject*) { w->getComponent<RaycastReceiver>()->setEnabled(false); }, "under"},
        {"canvas disabled", [](GameObject* w, GameObject*) { w->getComponent<Canvas>()->setEnabled(false); },
         "under"},
        {"moved away",
         [](GameObject*, GameObject* i) {
             i->transform().anchoredPosition = {300, 0};
         },
         "under"},
        {"text instead",
         [](GameObject*, GameObject* i) {
             i->getComponent<Image>()->setEnabled(false);
             i->addComponent<Text>();
         },
         "img"},
    };
    for (auto& c : cases) {
        // Starts each case with an empty scene; canvases left from earlier cases would also lie
        // under the centre. Objects from before the reset must not be used after it.
        eng().reset();
        GameObject* under = UiScene::canvas("u", 0);
        UiScene::image(under, "under");
        GameObject* w = UiScene::canvas("w", 1);
        GameObject* img = UiScene::image(w, "img");
        c.change(w, img);
        EXPECT_EQ(topAtCentre(), c.expected) << c.what;
    }
}

// The object sits at the default place with an image, but no canvas is above it in the tree.
TEST_F(RaycastTest, AGraphicWithoutACanvasIsNeverHit) {
    auto loose = GameObject::create("loose");
    loose->addComponent<Image>();
    loose->transform().anchoredPosition = {0, 0};
    EXPECT_EQ(topAtCentre(), "-");
}

TEST_F(RaycastTest, ScaleAndRotationMoveTheHitArea) {
    GameObject* w = UiScene::canvas("w");
    GameObject* img = UiScene::image(w, "img", {}, {100, 20});
    // The image reaches 10 above its centre, so 30 above misses until it is turned.
    EXPECT_EQ(raycast({540, 960 + 30}), nullptr);
    img->transform().localEulerAngles.z = 90;  // now 20 wide, 100 high
    EXPECT_EQ(raycast({540, 960 + 30}), img);
    EXPECT_EQ(raycast({540 + 30, 960}), nullptr);
    img->transform().localEulerAngles.z = 0;
    // At half size the image is 50 wide and reaches 25 to each side: 40 misses, 20 hits. Doubling
    // the canvas below brings it back to 50 and 40 hits again.
    img->transform().localScale = {0.5f, 0.5f, 1};
    EXPECT_EQ(raycast({540 + 40, 960}), nullptr);
    EXPECT_EQ(raycast({540 + 20, 960}), img);
    w->transform().localScale = {2, 2, 1};  // the canvas scales about its centre
    EXPECT_EQ(raycast({540 + 40, 960}), img);
}

TEST_F(RaycastTest, AMaskHidesItsChildrenOutsideItsRectangleFromThePointer) {
    GameObject* w = UiScene::canvas("w");
    // A viewport 200 wide at the centre; a child running 300 past its right edge.
    GameObject* viewport = UiScene::image(w, "viewport", {}, {200, 100});
    viewport->addComponent<RectMask>();
    // Measured from the centre, the viewport spans -100 to 100 and the content -100 to 400. The
    // inner mask spans -80 to -20, and "deep" would span -150 to 50 but can be hit only within
    // that mask.
    GameObject* content = UiScene::image(viewport, "content", {150, 0}, {500, 40});
    GameObject* inner = UiScene::node(content, "innerMask", {-200, 0}, {60, 40});
    inner->addComponent<RectMask>();
    UiScene::image(inner, "deep", {0, 0}, {200, 40});
    struct Case {
        engine::Vec2 point;
        std::string expected;
    };
    // At -10 the point lies on "deep" but outside the inner mask, so the hit goes to the content
    // behind it. Masks add up: a graphic has to lie inside each enabled one above it.
    const Case cases[] = {
        {{540 + 50, 960}, "content"},   // inside the viewport
        {{540 + 150, 960}, "-"},        // on the content, right of the viewport
        {{540, 960 + 40}, "viewport"},  // above the content: the mask's own image still hits
        {{540 - 50, 960}, "deep"},      // inside both masks
        {{540 - 10, 960}, "content"},   // on "deep", outside the inner mask
    };
    auto name = [](GameObject* o) { return o ? o->name() : std::string("-"); };
    for (const Case& c : cases)
        EXPECT_EQ(name(raycast(c.point)), c.expected) << c.point.x << "," << c.point.y;
    viewport->getComponent<RectMask>()->setEnabled(false);
    // With the mask off, the point 150 to the right that hit nothing before now hits the content.
    EXPECT_EQ(name(raycast({540 + 150, 960})), "content");
}
