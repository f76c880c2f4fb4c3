/*
 * Checks that a child's world position follows from its parent's position, rotation and scale, and
 * that setting a world position undoes that calculation. One table drives both directions, so each
 * row is a round trip. The second test covers an object without a parent and a parent whose scale
 * cannot be undone.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/WorldSpace.h"

using engine::Vec3;

namespace {
// The tolerance absorbs the float rounding that comes with turning by angles such as 90 degrees.
void expectNear(Vec3 got, Vec3 want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 1e-4) << what;
    EXPECT_NEAR(got.y, want.y, 1e-4) << what;
    EXPECT_NEAR(got.z, want.z, 1e-4) << what;
}
}  // namespace

class WorldSpace : public EngineFixture {};

TEST_F(WorldSpace, ComposesParentsPositionRotationAndScale) {
    struct Case {
        Vec3 parentPosition, parentEuler, parentScale, childLocal, world;
    };
    // The last row uses all three parts: (1, 0, 0) scales to (2, 0, 0), turns to (0, 2, 0) and
    // moves to (5, 7, 5).
    const std::vector<Case> cases = {
        {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {1, 2, 3}, {1, 2, 3}},
        {{10, 0, -5}, {0, 0, 0}, {2, 3, 4}, {1, 1, 1}, {12, 3, -1}},
        {{0, 0, 0}, {0, 0, 90}, {1, 1, 1}, {1, 0, 0}, {0, 1, 0}},   // about z: x turns toward y
        {{0, 0, 0}, {90, 0, 0}, {1, 1, 1}, {0, 1, 0}, {0, 0, 1}},   // about x: y turns toward z
        {{0, 0, 0}, {0, 90, 0}, {1, 1, 1}, {0, 0, 1}, {1, 0, 0}},   // about y: z turns toward x
        {{0, 0, 0}, {90, 0, 90}, {1, 1, 1}, {1, 0, 0}, {0, 0, 1}},  // z first, then x
        {{5, 5, 5}, {0, 0, 90}, {2, 2, 2}, {1, 0, 0}, {5, 7, 5}},
    };
    for (const Case& c : cases) {
        auto parent = engine::GameObject::create("p");
        parent->transform().localPosition = c.parentPosition;
        parent->transform().localEulerAngles = c.parentEuler;
        parent->transform().localScale = c.parentScale;
        auto child = engine::GameObject::create("c", parent.get());
        child->transform().localPosition = c.childLocal;
        expectNear(engine::worldPosition(*child), c.world, "world of the child");

        // Setting the world position back gives the same local position.
        child->transform().localPosition = {};
        // The local position was zeroed just above, so a call that returned true without writing
        // anything would fail the next check.
        ASSERT_TRUE(engine::setWorldPosition(*child, c.world));
        expectNear(child->transform().localPosition, c.childLocal, "local after set");
        // Destroyed at once, because this loop never advances a frame.
        engine::GameObject::destroyImmediate(parent.get());
    }
}

TEST_F(WorldSpace, RootsAndDegenerateParents) {
    auto root = engine::GameObject::create("root");
    ASSERT_TRUE(engine::setWorldPosition(*root, {1, 2, 3}));
    expectNear(root->transform().localPosition, {1, 2, 3}, "a root's local position is its world position");

    // A zero y scale flattens every child height to the same plane, so no local position can be
    // worked back from a world one. The call must refuse and leave (4, 4, 4) alone.
    root->transform().localScale = {1, 0, 1};
    auto child = engine::GameObject::create("child", root.get());
    child->transform().localPosition = {4, 4, 4};
    EXPECT_FALSE(engine::setWorldPosition(*child, {0, 0, 0}));
    expectNear(child->transform().localPosition, {4, 4, 4}, "unchanged");
}
