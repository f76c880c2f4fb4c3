#include <gtest/gtest.h>

#include <memory>

#include "EngineFixture.h"
#include "UiScene.h"
#include "engine/ComponentRegistry.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/ScrollRect.h"
#include "engine/window/Template.h"

using engine::GameObject;
using engine::Vec2;
using namespace engine::ui;

namespace {

struct ClickCounter : engine::Component, PointerClickHandler {
    int clicks = 0;
    void onPointerClick(const PointerEvent&) override { ++clicks; }
};

}  // namespace

// A 400 × 600 view in the middle of the 1080 × 1920 screen over a 1500 high content list.
class ScrollRectTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameObject* root = UiScene::canvas("W");
        view = UiScene::image(root, "view", {0, 0}, {400, 600});
        view->getComponent<Image>()->setColor({1, 1, 1, 0});
        view->addComponent<RectMask>();
        scroll = view->addComponent<ScrollRect>();
        content = UiScene::node(view, "content", {0, 0}, {0, 1500});
        auto& t = content->transform();
        t.anchorMin = {0, 1};
        t.anchorMax = {1, 1};
        t.pivot = {0.5f, 1};
        scroll->content = engine::Ref<GameObject>(content->weak());
        // A button in the second row of the list (its centre 150 below the content's top).
        GameObject* button = UiScene::image(content, "button", {0, 0}, {200, 80});
        button->transform().anchorMin = button->transform().anchorMax = {0.5f, 1};
        button->transform().anchoredPosition = {0, -150};
        clicks = button->addComponent<ClickCounter>();
        centre = screenCenter(*view);
        advance(0.02);
    }
    float y() const { return content->transform().anchoredPosition.y; }
    // Presses at `from` and moves by `by` in `steps` frames of one fixed step each.
    void drag(Vec2 from, Vec2 by, int steps = 10, bool release = true) {
        pointerDown(from.x, from.y);
        for (int i = 1; i <= steps; ++i) {
            Vec2 p = from + by * (float(i) / float(steps));
            pointerMove(p.x, p.y);
            advance(0.02);
        }
        if (release) pointerUp(from.x + by.x, from.y + by.y);
    }

    GameObject* view = nullptr;
    GameObject* content = nullptr;
    std::shared_ptr<ScrollRect> scroll;
    std::shared_ptr<ClickCounter> clicks;
    Vec2 centre;
};

TEST_F(ScrollRectTest, ADragMovesTheContentAndAReleaseGlidesOnWithinItsBounds) {
    drag(centre, {0, 300}, 10, false);
    EXPECT_FLOAT_EQ(y(), 300);  // the content follows the pointer, the first pixels included
    EXPECT_TRUE(scroll->dragging());
    pointerUp(centre.x, centre.y + 300);
    EXPECT_GT(scroll->velocity().y, 500.f);
    advance(0.1);
    const float glided = y();
    EXPECT_GT(glided, 300.f);  // inertia
    advance(3);
    EXPECT_GT(y(), glided);
    EXPECT_LE(y(), 900.01f);  // 1500 of content over a 600 view
    EXPECT_FLOAT_EQ(scroll->velocity().y, 0);
    EXPECT_EQ(scroll->outOfBounds(), (Vec2{0, 0}));
    EXPECT_EQ(content->transform().anchoredPosition.x, 0);  // not a horizontal view
}

TEST_F(ScrollRectTest, PulledBeyondAnEdgeItResistsAndSpringsBack) {
    struct Case {
        const char* what;
        float pull;  // screen pixels, up is positive
        float edge;  // where the content comes to rest
    };
    const Case cases[] = {{"past the top", -200, 0}, {"past the bottom", 1400, 900}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        content->transform().anchoredPosition.y = 0;
        drag(centre, {0, c.pull}, 10, false);
        const float over = y() - c.edge;
        // It moved beyond the edge, but less than the pointer did.
        EXPECT_GT(std::fabs(over), 20.f);
        EXPECT_LT(std::fabs(over), std::fabs(c.pull - c.edge));
        EXPECT_EQ(over < 0, c.pull < c.edge);
        pointerUp(centre.x, centre.y + c.pull);
        advance(0.6);
        EXPECT_NEAR(y(), c.edge, 1e-3);
    }
    // Clamped, it stops at the edge.
    scroll->movementType = ScrollRect::MovementType::Clamped;
    content->transform().anchoredPosition.y = 0;
    drag(centre, {0, -200});
    EXPECT_FLOAT_EQ(y(), 0);
}

TEST_F(ScrollRectTest, ATapOnAButtonInsideClicksItAndADragStartingOnItDoesNot) {
    Vec2 button = screenCenter(*content->find("button"));
    pointerDown(button.x, button.y);
    pointerMove(button.x + 4, button.y + 5);  // a finger's wobble, under the threshold
    pointerUp(button.x + 4, button.y + 5);
    EXPECT_EQ(clicks->clicks, 1);
    EXPECT_FLOAT_EQ(y(), 0);

    drag(button, {0, 120});
    EXPECT_EQ(clicks->clicks, 1);  // the press became a drag
    EXPECT_GT(y(), 100.f);
    EXPECT_EQ(draggedObject(), nullptr);

    // Dragged back down onto the button and released there: still no click.
    advance(1);
    button = screenCenter(*content->find("button"));
    drag({button.x, button.y - 60}, {0, 60});
    EXPECT_EQ(clicks->clicks, 1);
}

TEST_F(ScrollRectTest, TheWheelScrollsWithinTheBounds) {
    pointerScroll(centre.x, centre.y, {0, -2});  // towards the user: what lies below
    EXPECT_FLOAT_EQ(y(), 80);
    pointerScroll(centre.x, centre.y, {0, 5});
    EXPECT_FLOAT_EQ(y(), 0);  // never beyond the top
    pointerScroll(centre.x, centre.y, {0, -100});
    EXPECT_FLOAT_EQ(y(), 900);
    // Outside the view the wheel does nothing to it.
    pointerScroll(centre.x, centre.y + 400, {0, 3});
    EXPECT_FLOAT_EQ(y(), 900);
}

TEST_F(ScrollRectTest, ATemplateDeclaresAScrollView) {
    std::string error;
    auto made = engine::Template::build(engine::Json::parse(R"({
        "name": "List", "rect": {"sizeDelta": [400, 600]},
        "components": [{"type": "Canvas"}, {"type": "RaycastReceiver"}, {"type": "Image", "fields": {"color": "#FFFFFF00"}},
                       {"type": "RectMask"},
                       {"type": "ScrollRect", "fields": {"content": "content", "horizontal": true, "vertical": false,
                                                          "movementType": "Clamped", "elasticity": 0.2, "inertia": false,
                                                          "decelerationRate": 0.5, "scrollSensitivity": 10}}],
        "children": [{"name": "content", "rect": {"sizeDelta": [1200, 600]}}]})"),
                                        "Windows/Test/List", error);
    ASSERT_TRUE(made.root) << error;
    auto s = made.root->getComponent<ScrollRect>();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->content.get(), made.root->find("content"));
    EXPECT_TRUE(s->horizontal);
    EXPECT_FALSE(s->vertical);
    EXPECT_EQ(s->movementType, ScrollRect::MovementType::Clamped);
    EXPECT_FLOAT_EQ(s->elasticity, 0.2f);
    EXPECT_FALSE(s->inertia);
    EXPECT_FLOAT_EQ(s->decelerationRate, 0.5f);
    EXPECT_FLOAT_EQ(s->scrollSensitivity, 10);
    EXPECT_FALSE(log.containsError("template")) << log.all();
}
