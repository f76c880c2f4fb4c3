#include <gtest/gtest.h>

#include "Picture.h"
#include "SdlFixture.h"
#include "UiScene.h"
#include "engine/sdl/SceneDrawer.h"
#include "engine/sdl/SdlScreen.h"
#include "engine/ui/Image.h"

using engine::GameObject;
using namespace engine::ui;

namespace {

uint32_t windowPixel(SDL_Renderer* r, int x, int y) {
    SDL_Rect one{x, y, 1, 1};
    uint32_t p = 0;
    SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_ARGB8888, &p, 4);
    return p & 0xFFFFFF;
}

}  // namespace

// In a window the frame is drawn at the window's size: the half-size window shows the screen
// at half scale; a screenshot is still in screen pixels.
class WindowFrameTest : public SdlFixture {};

TEST_F(WindowFrameTest, TheSceneIsDrawnScaledToTheWindow) {
    start(false, 0.5);
    if (HasFatalFailure()) return;
    GameObject* c = UiScene::canvas("c", 0, false);
    // Screen 30..130 × 510..610: window 15..65 × 15..65.
    UiScene::image(c, "red", {80 - 180, 560 - 320}, {100, 100})
        ->getComponent<Image>()
        ->setColor({1, 0, 0, 1});
    // Screen 300..420 × 0..40: past the right edge, window 150..180 (and no further) × 300..320.
    UiScene::image(c, "edge", {360 - 180, 20 - 320}, {120, 40})
        ->getComponent<Image>()
        ->setColor({0, 1, 0, 1});
    advance(0.02);

    auto* screen = platform->screen();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(screen->renderer(), &w, &h);
    ASSERT_EQ(w, 180);
    ASSERT_EQ(h, 320);
    platform->drawer()->draw({0, 0, 1, 1}, screen->beginFrame());
    struct Expect {
        const char* what;
        int x, y;
        uint32_t rgb;
    };
    const Expect expected[] = {
        {"red box", 40, 40, 0xFF0000},
        {"red box, near its corner", 63, 63, 0xFF0000},
        {"beside the red box", 70, 40, 0x0000FF},
        {"green bar", 170, 310, 0x00FF00},
        {"green bar at the edge", 179, 319, 0x00FF00},
        {"left of the green bar", 140, 310, 0x0000FF},
    };
    for (const Expect& e : expected) EXPECT_EQ(windowPixel(screen->renderer(), e.x, e.y), e.rgb) << e.what;

    // The screenshot is still the screen at its own size.
    TempDir dir;
    std::string why;
    ASSERT_TRUE(platform->saveScreenshot(dir.path() / "shot.png", why)) << why;
    Picture p = Picture::load(dir.path() / "shot.png");
    EXPECT_EQ(p.width(), kWidth);
    EXPECT_EQ(p.height(), kHeight);
    EXPECT_TRUE(p.near(80, 560, {255, 0, 0, 255})) << p.describe(80, 560);
    EXPECT_TRUE(p.near(355, 20, {0, 255, 0, 255})) << p.describe(355, 20);
}
