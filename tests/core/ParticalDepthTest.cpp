/*
 * Checks which sorting orders a ParticalDepth hands to the renderers at and below its object and
 * to that object's own canvas. Each table row builds a small scene, lets the component start, may
 * then pass an explicit order, and compares the results. A second test checks when particles and
 * trail points are thrown away.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "UiScene.h"
#include "core/ParticalDepth.h"
#include "engine/ParticleSystem.h"
#include "engine/TrailRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RaycastReceiver.h"

using engine::GameObject;
using engine::ui::Canvas;

class ParticalDepthTest : public EngineFixture {};

TEST_F(ParticalDepthTest, OrdersComeFromTheCanvasesAbove) {
    struct Case {
        const char* what;
        int outerOrder, innerOrder;  // -1: plain objects, no canvases
        bool isPartical, isCanvas, isOnTheCanvas;
        int ownCanvasOrder;  // < 0: no canvas of its own beforehand
        int layerIndex;
        int rendererOrder;  // what the renderers end with
        int canvasOrder;    // what its own canvas ends with; -1: it has none
    };
    // With 12 on the inner canvas, particles get 12 + 1 = 13 and an own canvas 12 + 2 = 14;
    // isOnTheCanvas makes either 12 + 3 = 15. An own canvas that already has order 50 does not
    // raise the result. Where the canvases above have order 0, start changes nothing and adds no
    // canvas. An explicit 7 is used as it is, yet has no effect without a canvas above.
    std::vector<Case> cases = {
        {"particles", 5, 12, true, false, false, -1, -1, 13, -1},
        {"particles on the canvas", 5, 12, true, false, true, -1, -1, 15, -1},
        {"own canvas", 5, 12, false, true, false, -1, -1, 0, 14},
        {"own canvas on the canvas", 5, 12, false, true, true, -1, -1, 0, 15},
        {"own canvas already there is not counted", 5, 12, false, true, false, 50, -1, 0, 14},
        {"canvases of order 0 only", 0, 0, true, false, false, -1, -1, 0, -1},
        {"canvases of order 0 only, canvas mode", 0, 0, false, true, false, -1, -1, 0, -1},
        {"a given order for particles", 5, 12, true, false, true, -1, 7, 7, -1},
        {"a given order for the canvas", 5, 12, false, true, true, -1, 7, 0, 7},
        {"a given order under canvases of order 0", 0, 0, true, false, false, -1, 7, 7, -1},
        {"a given order without any canvas above", -1, -1, true, false, false, -1, 7, 0, -1},
    };
    for (auto& c : cases) {
        eng().reset();
        GameObject* inner = nullptr;
        if (c.outerOrder < 0) {
            inner = UiScene::node(GameObject::create("outer").get(), "inner");
        } else {
            GameObject* outer = UiScene::canvas("outer", c.outerOrder);
            inner = UiScene::subCanvas(outer, "inner", c.innerOrder, true);
        }
        auto fx = GameObject::create("fx", inner);
        // Stays inactive until flags, child and trail are in place, so start meets the row's
        // complete setup.
        fx->setActive(false);
        if (c.ownCanvasOrder >= 0) fx->addComponent<Canvas>()->sortingOrder = c.ownCanvasOrder;
        auto depth = fx->addComponent<ParticalDepth>();
        depth->isPartical = c.isPartical;
        depth->isCanvas = c.isCanvas;
        depth->isOnTheCanvas = c.isOnTheCanvas;
        // One renderer sits on a child and the other on the object itself, so both places must be
        // reached.
        auto ps = GameObject::create("sparks", fx.get())->addComponent<engine::ParticleSystem>();
        auto trail = fx->addComponent<engine::TrailRenderer>();
        fx->setActive(true);
        advance(0.02);  // start runs with -1
        // Start has already set an order by now, so the new one must replace it: 15 becomes 7 in
        // the particle row.
        if (c.layerIndex > 0) depth->updateLayerIndex(c.layerIndex);
        EXPECT_EQ(ps->sortingOrder, c.rendererOrder) << c.what;
        EXPECT_EQ(trail->sortingOrder, c.rendererOrder) << c.what;
        auto own = fx->getComponent<Canvas>();
        if (c.canvasOrder < 0) {
            EXPECT_TRUE(!own) << c.what;
        } else {
            ASSERT_TRUE(own) << c.what;
            EXPECT_EQ(own->sortingOrder, c.canvasOrder) << c.what;
            EXPECT_TRUE(own->overrideSorting) << c.what;
            EXPECT_TRUE(fx->getComponent<engine::ui::RaycastReceiver>()) << c.what;
        }
    }
}

TEST_F(ParticalDepthTest, TrailsAndParticlesAreClearedOnlyWhenThereIsAnOrder) {
    for (int order : {0, 4}) {
        eng().reset();
        GameObject* w = UiScene::canvas("w", order);
        auto fx = GameObject::create("fx", w);
        auto depth = fx->addComponent<ParticalDepth>();
        auto ps = fx->addComponent<engine::ParticleSystem>();
        auto trail = fx->addComponent<engine::TrailRenderer>();
        advance(0.5);
        // Without something to clear, the emptiness checks below would prove nothing.
        ASSERT_GT(ps->particleCount(), 0);
        ASSERT_GT(trail->positionCount(), 0);
        depth->updateLayerIndex(-1);
        // Compares two truths: order 4 must leave nothing, order 0 must leave the particles alone.
        EXPECT_EQ(ps->particleCount() == 0, order > 0) << order;
        EXPECT_EQ(trail->positionCount() == 0, order > 0) << order;
        EXPECT_EQ(ps->sortingOrder, 0) << "neither mode: orders stay";
    }
}
