/*
 * Checks that a camera placed under a moved parent maps world points to screen pixels.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/Camera.h"

using engine::Vec3;

class CameraProjection : public EngineFixture {};

TEST_F(CameraProjection, WorldPointsToScreenPixels) {
    eng().setScreenSize(800, 600);
    auto parent = engine::GameObject::create("rig");
    parent->transform().localPosition = {10, 0, 0};
    auto camObject = engine::GameObject::create("cam", parent.get());
    camObject->transform().localPosition = {0, 5, -10};  // world (10, 5, -10)
    auto cam = camObject->addComponent<engine::Camera>();
    // The size is half the visible height, so 600 pixels cover 6 units. Point (6, 2, -10) lies 4
    // left of and 3 below the camera, giving 400 - 400 = 0 and 300 - 300 = 0; z is the depth in
    // world units.
    cam->orthographicSize = 3;  // 100 pixels per unit on a 600-pixel height
    struct Case {
        Vec3 world, screen;
    };
    for (const Case& c : std::vector<Case>{{{10, 5, 0}, {400, 300, 10}},
                                           {{11, 5, 0}, {500, 300, 10}},
                                           {{10, 8, 2}, {400, 600, 12}},
                                           {{6, 2, -10}, {0, 0, 0}}}) {
        Vec3 p = cam->worldToScreenPoint(c.world);
        EXPECT_NEAR(p.x, c.screen.x, 1e-3);
        EXPECT_NEAR(p.y, c.screen.y, 1e-3);
        EXPECT_NEAR(p.z, c.screen.z, 1e-3);
    }
}
