/*
 * Checks how nested, anchored rects turn into corners on the screen, and the plane geometry that
 * goes with them: whether a point lies in a quad, and undoing an affine transform. The layout
 * tests build a small tree of objects, set its transforms and compare the corners and centre with
 * positions worked out by hand or with the objects' own rects. The geometry tests pass their
 * numbers straight in.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "UiScene.h"
#include "engine/ui/ScreenSpace.h"

using engine::GameObject;
using engine::Vec2;
using namespace engine::ui;

namespace {
// Turning and scaling in floats can miss the exact place by a rounding error, so each axis may be
// off by 1e-3.
void expectNear(Vec2 got, Vec2 want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 1e-3) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3) << what;
}
}  // namespace

class ScreenSpaceTest : public EngineFixture {};

TEST_F(ScreenSpaceTest, CornersFollowAnchorsPivotScaleAndRotation) {
    struct Case {
        const char* what;
        Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        engine::Vec3 scale;
        float rotationZ;
        // Corners of the object's own rect: after a mirror or a turn they need not be lower left
        // or upper right on the screen. In the quarter turn corner 0 starts (-20, -10) from the
        // centre (300, 150), turns counterclockwise to (10, -20) and lands on (310, 130).
        Vec2 lowerLeft, upperRight;  // corners 0 and 2
    };
    // The parent is a 400 x 200 panel whose lower-left corner sits at (100, 50) on the screen.
    std::vector<Case> cases = {
        {"centred",
         {.5f, .5f},
         {.5f, .5f},
         {.5f, .5f},
         {0, 0},
         {40, 20},
         {1, 1, 1},
         0,
         {280, 140},
         {320, 160}},
        {"offset",
         {.5f, .5f},
         {.5f, .5f},
         {.5f, .5f},
         {10, -5},
         {40, 20},
         {1, 1, 1},
         0,
         {290, 135},
         {330, 155}},
        {"stretched with margins",
         {0, 0},
         {1, 1},
         {.5f, .5f},
         {0, 0},
         {-20, -10},
         {1, 1, 1},
         0,
         {110, 55},
         {490, 245}},
        {"pinned lower-left", {0, 0}, {0, 0}, {0, 0}, {5, 5}, {40, 20}, {1, 1, 1}, 0, {105, 55}, {145, 75}},
        {"scaled about a corner pivot",
         {0, 0},
         {0, 0},
         {0, 0},
         {0, 0},
         {40, 20},
         {2, 3, 1},
         0,
         {100, 50},
         {180, 110}},
        {"scaled about the centre",
         {.5f, .5f},
         {.5f, .5f},
         {.5f, .5f},
         {0, 0},
         {40, 20},
         {.5f, .5f, 1},
         0,
         {290, 145},
         {310, 155}},
        {"mirrored",
         {.5f, .5f},
         {.5f, .5f},
         {.5f, .5f},
         {0, 0},
         {40, 20},
         {-1, 1, 1},
         0,
         {320, 140},
         {280, 160}},
        {"quarter turn",
         {.5f, .5f},
         {.5f, .5f},
         {.5f, .5f},
         {0, 0},
         {40, 20},
         {1, 1, 1},
         90,
         {310, 130},
         {290, 170}},
    };
    for (auto& c : cases) {
        eng().reset();
        auto panel = GameObject::create("panel");
        auto& pt = panel->transform();
        // With anchors and pivot at zero, anchoredPosition is the panel's lower-left corner and
        // sizeDelta its whole size. The stretched row then measures 400 - 20 by 200 - 10 about
        // (300, 150), hence (110, 55) to (490, 245).
        pt.anchorMin = pt.anchorMax = pt.pivot = {0, 0};
        pt.anchoredPosition = {100, 50};
        pt.sizeDelta = {400, 200};
        auto child = GameObject::create("child", panel.get());
        auto& t = child->transform();
        t.anchorMin = c.anchorMin;
        t.anchorMax = c.anchorMax;
        t.pivot = c.pivot;
        t.anchoredPosition = c.anchoredPosition;
        t.sizeDelta = c.sizeDelta;
        t.localScale = c.scale;
        t.localEulerAngles.z = c.rotationZ;
        auto corners = screenCorners(*child);
        expectNear(corners[0], c.lowerLeft, c.what);
        expectNear(corners[2], c.upperRight, c.what);
        // Opposite corners have the centre at their midpoint however the rect is turned, scaled or
        // mirrored.
        expectNear(screenCenter(*child), (c.lowerLeft + c.upperRight) * 0.5f, c.what);
    }
}

TEST_F(ScreenSpaceTest, WithoutScaleTheLayoutAgreesWithTheObjectsRect) {
    GameObject* w = UiScene::canvas("w");
    GameObject* a = UiScene::node(w, "a", {100, -50}, {300, 200});
    GameObject* b = UiScene::node(a, "b", {-20, 30}, {50, 60});
    engine::Rect ra = a->rect(), rb = b->rect();
    auto corners = screenCorners(*b);
    // b's rect is relative to a's lower-left corner, which is relative to the screen's.
    expectNear(corners[0], {ra.x + rb.x, ra.y + rb.y}, "b");
    // Given the parent's size, layoutRect must agree exactly with rect(), so no tolerance here.
    engine::Rect r = layoutRect(b->transform(), {ra.width, ra.height});
    EXPECT_EQ(r.width, rb.width);
    EXPECT_EQ(r.x, rb.x);
}

TEST_F(ScreenSpaceTest, QuadContainsEdgesButNotOutsideOrFlatQuads) {
    std::array<Vec2, 4> q{Vec2{0, 0}, Vec2{0, 10}, Vec2{10, 10}, Vec2{10, 0}};
    EXPECT_TRUE(quadContains(q, {5, 5}));
    EXPECT_TRUE(quadContains(q, {0, 5}));
    EXPECT_TRUE(quadContains(q, {10, 10}));
    EXPECT_FALSE(quadContains(q, {10.01f, 5}));
    EXPECT_FALSE(quadContains(q, {-1, -1}));
    // The corners collapse onto a segment. (5, 0) lies on it, yet a quad without area contains
    // nothing.
    std::array<Vec2, 4> flat{Vec2{0, 0}, Vec2{0, 0}, Vec2{10, 0}, Vec2{10, 0}};
    EXPECT_FALSE(quadContains(flat, {5, 0}));
}

TEST_F(ScreenSpaceTest, AffineInverseUndoesTheTransform) {
    // The linear part has determinant 0 * 0 - 2 * -3 = 6, so an inverse exists; the all-zero one
    // below has none.
    Affine2 m{0, 2, -3, 0, 7, -4};
    auto inv = m.inverse();
    ASSERT_TRUE(inv.has_value());
    Vec2 p = inv->apply(m.apply({1.5f, -2}));
    expectNear(p, {1.5f, -2}, "round trip");
    EXPECT_FALSE((Affine2{0, 0, 0, 0, 1, 1}.inverse().has_value()));
}
