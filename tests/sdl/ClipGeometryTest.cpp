#include <gtest/gtest.h>

#include <vector>

#include "EngineFixture.h"
#include "ScreenShot.h"
#include "UiScene.h"
#include "engine/sdl/ClipGeometry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

using engine::sdl::clipTriangles;

namespace {

float area(const std::vector<SDL_Vertex>& v) {
    float a = 0;
    for (size_t i = 0; i + 2 < v.size(); i += 3) {
        const SDL_FPoint p = v[i].position, q = v[i + 1].position, r = v[i + 2].position;
        a += std::abs((q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x)) / 2;
    }
    return a;
}

SDL_Vertex vertex(float x, float y, Uint8 red, float u) {
    return {{x, y}, {red, 0, 0, 255}, {u, 0}};
}

}  // namespace

TEST(ClipGeometry, TrianglesAreCutToTheRectangleWithTheirValuesAlongTheCut) {
    const SDL_FRect bounds{0, 0, 100, 100};
    // Inside already: untouched.
    std::vector<SDL_Vertex> inside{vertex(10, 10, 0, 0), vertex(90, 10, 0, 1), vertex(10, 90, 0, 0)};
    clipTriangles(inside, bounds);
    ASSERT_EQ(inside.size(), 3u);
    EXPECT_FLOAT_EQ(inside[1].position.x, 90);

    // Half outside on the right: the part left of x = 100, with colour and texture
    // coordinate halfway at the cut.
    std::vector<SDL_Vertex> half{vertex(50, 0, 0, 0), vertex(150, 0, 200, 1), vertex(50, 100, 0, 0)};
    clipTriangles(half, bounds);
    EXPECT_FLOAT_EQ(area(half), 5000 - 1250);
    bool cutSeen = false;
    for (const SDL_Vertex& v : half) {
        EXPECT_LE(v.position.x, 100.f);
        if (v.position.x == 100 && v.position.y == 0) {
            cutSeen = true;
            EXPECT_EQ(v.color.r, 100);
            EXPECT_FLOAT_EQ(v.tex_coord.x, 0.5f);
        }
    }
    EXPECT_TRUE(cutSeen);

    // Reaching past every edge: what remains is the rectangle; all outside: nothing.
    std::vector<SDL_Vertex> huge{vertex(-500, -500, 0, 0), vertex(1500, -500, 0, 0),
                                 vertex(-500, 1500, 0, 0)};
    clipTriangles(huge, bounds);
    EXPECT_NEAR(area(huge), 10000, 0.5);
    std::vector<SDL_Vertex> away{vertex(200, 200, 0, 0), vertex(300, 200, 0, 0), vertex(200, 300, 0, 0)};
    clipTriangles(away, bounds);
    EXPECT_TRUE(away.empty());
}

// A turned picture larger than the screen (a wheel, a big win's shine) drawn by the
// software renderer, as a screenshot is.
class ClipGeometryDrawing : public EngineFixture {};

TEST_F(ClipGeometryDrawing, ATurnedPictureReachingPastTheScreenIsDrawnWhereItIs) {
    auto sdl = ScreenShot::startHeadless(540, 960);
    engine::GameObject* root = UiScene::canvas("W");
    engine::GameObject* big = UiScene::image(root, "big", {0, 0}, {1400, 1400});
    big->getComponent<engine::ui::Image>()->setSprite(engine::ui::Sprite::load("Image/ui/bg_main"));
    big->transform().localEulerAngles.z = 30;
    engine::GameObject* plain = UiScene::image(root, "plain", {0, 0}, {1400, 300});
    plain->getComponent<engine::ui::Image>()->setColor({1, 0, 0, 1});
    plain->transform().localEulerAngles.z = -20;

    Picture p = ScreenShot::take(*sdl, "clip_geometry");
    ASSERT_EQ(p.width(), 540);
    EXPECT_TRUE(p.near(270, 480, {255, 0, 0, 255})) << p.describe(270, 480);
    // A corner of the screen lies inside the turned picture, away from the red band.
    const Rgba corner = p.at(5, 955);
    EXPECT_GT(int(corner.b), int(corner.r)) << p.describe(5, 955);
}
