#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "EngineFixture.h"
#include "Picture.h"
#include "ScreenShot.h"
#include "SdlFixture.h"
#include "TempAssets.h"
#include "UiScene.h"
#include "engine/Assets.h"
#include "engine/sdl/Fonts.h"
#include "engine/sdl/SceneDrawer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Shader.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using namespace engine::ui;

namespace {

const Rgba kBlack{0, 0, 0, 255}, kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kGreen{0, 255, 0, 255},
    kYellow{255, 255, 0, 255}, kMagenta{255, 0, 255, 255}, kCyan{0, 255, 255, 255},
    kWhite{255, 255, 255, 255}, kOrange{255, 128, 0, 255}, kGrey{76, 76, 76, 255};

// An image whose rectangle spans x0..x1, y0..y1 on the 360 × 640 screen (its parent covers
// the screen), in a colour.
GameObject* box(GameObject* parent, const std::string& name, float x0, float y0, float x1, float y1,
                Color color = {1, 1, 1, 1}) {
    Vec2 centre{(x0 + x1) / 2 - 180, (y0 + y1) / 2 - 320};
    GameObject* o = UiScene::image(parent, name, centre, {x1 - x0, y1 - y0});
    o->getComponent<Image>()->setColor(color);
    return o;
}

struct DarkArea {
    int count = 0;
    int x0 = 1 << 20, x1 = -1, y0 = 1 << 20, y1 = -1;
};

// The pixels darker than `limit` (red channel) inside a region.
DarkArea darkIn(const Picture& p, int x0, int y0, int x1, int y1, int limit = 100) {
    DarkArea d;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (p.at(x, y).r < limit) {
                ++d.count;
                d.x0 = std::min(d.x0, x), d.x1 = std::max(d.x1, x);
                d.y0 = std::min(d.y0, y), d.y1 = std::max(d.y1, y);
            }
    return d;
}

}  // namespace

// The same scene drawn in a window and offscreen (the headless screenshot) must look the same.
class DrawingTest : public SdlFixture, public testing::WithParamInterface<bool> {
  protected:
    bool headless() const { return GetParam(); }

    TempAssets assets;
};

TEST_P(DrawingTest, ImagesCanvasesFillsMasksAndTextsLandWhereTheLayoutPutsThem) {
    const auto root = engine::assets::root();
    ASSERT_TRUE(writeSolidPng(root / "Image/test/green.png", kGreen));
    ASSERT_TRUE(writeSolidPng(root / "Image/test/white.png", kWhite));
    ASSERT_TRUE(writeSolidPng(root / "Image/test/red.png", kRed));
    assets.write("Shaders/Custom/UI-Gray.json",
                 R"({"effect": "grayscale", "weights": [0.299, 0.587, 0.114]})");
    start(headless());
    if (HasFatalFailure()) return;

    // The front canvas comes first in the tree but sorts above the back one.
    GameObject* front = UiScene::canvas("front", 5, false);
    GameObject* back = UiScene::canvas("back", 0, false);
    box(back, "red", 30, 510, 130, 610, {1, 0, 0, 1});
    box(front, "blue", 70, 510, 170, 610, {0, 0, 1, 1});
    box(back, "greenSprite", 240, 510, 320, 610)
        ->getComponent<Image>()
        ->setSprite(Sprite::load("Image/test/green"));

    // Tint, grey material, half a horizontal fill.
    auto tinted = box(back, "tinted", 30, 400, 110, 480, {1, 1, 0, 1})->getComponent<Image>();
    tinted->setSprite(Sprite::load("Image/test/white"));
    auto grey = box(back, "grey", 140, 400, 220, 480)->getComponent<Image>();
    grey->setSprite(Sprite::load("Image/test/red"));
    grey->setMaterial(std::make_shared<Material>(Shader::find("Custom/UI-Gray")));
    auto half = box(back, "half", 250, 400, 330, 480, {1, 0, 1, 1})->getComponent<Image>();
    half->setType(ImageType::Filled);
    half->setFillMethod(FillMethod::Horizontal);
    half->setFillAmount(0.5f);

    // A white panel with a black text centred on it.
    GameObject* panel = box(back, "panel", 30, 280, 330, 360);
    GameObject* label = UiScene::node(panel, "label", {}, {300, 80});
    auto text = label->addComponent<Text>();
    text->setText("城市 City");
    text->setFontSize(40);
    text->setAlignment(TextAnchor::MiddleCenter);
    text->setColor({0, 0, 0, 1});

    // A viewport that clips its child to itself; a rotated bar beside it.
    GameObject* viewport = UiScene::node(back, "viewport", {100 - 180, 180 - 320}, {140, 100});
    viewport->addComponent<RectMask>();
    UiScene::image(viewport, "content", {50, 0}, {200, 60})->getComponent<Image>()->setColor({0, 1, 1, 1});
    box(back, "turned", 230, 170, 390, 190)->transform().localEulerAngles.z = 90;  // 300..320 × 100..260

    // Hidden two ways; and a quarter of a radial fill.
    box(back, "disabled", 30, 20, 130, 100, {1, 0, 0, 1})->getComponent<Image>()->setEnabled(false);
    box(back, "inactive", 150, 20, 250, 100, {1, 0, 0, 1})->setActive(false);
    auto radial = box(back, "radial", 260, 20, 340, 100, {1, 0.5f, 0, 1})->getComponent<Image>();
    radial->setType(ImageType::Filled);
    radial->setFillMethod(FillMethod::Radial360);
    radial->setFillOrigin(0);
    radial->setFillAmount(0.25f);

    Picture p = shoot();
    struct Expect {
        const char* what;
        int x, y;
        Rgba color;
    };
    const Expect expected[] = {
        {"red, not covered", 50, 560, kRed},
        {"blue above red", 100, 560, kBlue},
        {"blue alone", 150, 560, kBlue},
        {"sprite", 280, 560, kGreen},
        {"background between", 200, 560, kBlack},
        {"white sprite tinted yellow", 70, 440, kYellow},
        {"red sprite in grey", 180, 440, kGrey},
        {"filled half", 260, 440, kMagenta},
        {"unfilled half", 320, 440, kBlack},
        {"panel", 40, 290, kWhite},
        {"masked child inside the viewport", 120, 180, kCyan},
        {"masked child outside the viewport", 240, 180, kBlack},
        {"rotated bar, along its length", 310, 240, kWhite},
        {"rotated bar, where it lay unturned", 350, 180, kBlack},
        {"disabled image", 80, 60, kBlack},
        {"inactive object", 200, 60, kBlack},
        {"radial quarter: lower left", 275, 35, kOrange},
        {"radial quarter: lower right", 325, 35, kBlack},
        {"radial quarter: upper left", 275, 85, kBlack},
    };
    for (const Expect& e : expected)
        EXPECT_TRUE(p.near(e.x, e.y, e.color)) << e.what << ": " << p.describe(e.x, e.y);

    // The text: dark glyphs on the panel, as wide as the font measures them, centred.
    DarkArea ink = darkIn(p, 30, 280, 330, 360);
    EXPECT_GT(ink.count, 300);
    const float measured = platform->fonts()->width("城市 City", 40);
    EXPECT_NEAR(float(ink.x1 - ink.x0 + 1), measured, 6.f);
    EXPECT_NEAR((ink.x0 + ink.x1) / 2.f, 180.f, 4.f);
    EXPECT_NEAR((ink.y0 + ink.y1) / 2.f, 320.f, 8.f);
    EXPECT_LE(ink.y1 - ink.y0 + 1, 44);
    EXPECT_GE(ink.y1 - ink.y0 + 1, 24);
}

// A big texture on a big turned picture that lies wholly on a large screen (a wheel on a
// 1440-wide phone): cutting to the screen leaves its triangles whole, and SDL's software
// renderer cannot take them in one piece (see SceneDrawer.cpp).
class LargeTriangleDrawing : public EngineFixture {
  protected:
    TempAssets assets;
};

TEST_F(LargeTriangleDrawing, ALargeTurnedPictureOnTheScreenIsDrawnWhole) {
    ASSERT_TRUE(writeSolidPng(engine::assets::root() / "Image/test/big_green.png", kGreen, 1024));
    auto sdl = ScreenShot::startHeadless(1440, 2560);
    ASSERT_TRUE(sdl);
    GameObject* wheel = UiScene::image(UiScene::canvas("c", 0, false), "wheel", {}, {1000, 1000});
    wheel->getComponent<Image>()->setSprite(Sprite::load("Image/test/big_green"));
    wheel->transform().localEulerAngles.z = 30;

    Picture p = ScreenShot::take(*sdl, "large_triangle");
    ASSERT_EQ(p.width(), 1440);
    const float pi = 3.14159265f;
    for (int k = 0; k < 8; ++k) {
        // Inside: points well within the inscribed circle (radius 500).
        const float a = float(k) * pi / 4 + 0.2f;
        const int x = int(720 + 400 * std::cos(a)), y = int(1280 + 400 * std::sin(a));
        EXPECT_TRUE(p.near(x, y, kGreen)) << "inside, " << k << ": " << p.describe(x, y);
    }
    // Outside: beyond the middle of an edge, turned with the picture.
    const int x = int(720 + 560 * std::cos(pi / 6 + pi / 2)), y = int(1280 + 560 * std::sin(pi / 6 + pi / 2));
    EXPECT_FALSE(p.near(x, y, kGreen)) << "outside: " << p.describe(x, y);
}

TEST_P(DrawingTest, TextsWrapAlignAndTakeTheirColour) {
    start(headless());
    if (HasFatalFailure()) return;
    GameObject* c = UiScene::canvas("c", 0, false);
    // A narrow box: the Chinese text wraps onto several lines, from the top left.
    GameObject* narrow = UiScene::node(c, "narrow", {80 - 180, 450 - 320}, {120, 300});  // 20..140 × 300..600
    auto wrapped = narrow->addComponent<Text>();
    wrapped->setText("每日签到领取奖励");
    wrapped->setFontSize(30);
    wrapped->setColor({1, 1, 1, 1});
    // One line at the lower right of a wide box, in red.
    GameObject* wide = UiScene::node(c, "wide", {200 - 180, 100 - 320}, {300, 120});
    auto right = wide->addComponent<Text>();
    right->setText("99,999");
    right->setFontSize(36);
    right->setAlignment(TextAnchor::LowerRight);
    right->setColor({1, 0, 0, 1});

    Picture p = shoot();
    auto bright = [&](int x0, int y0, int x1, int y1, auto pick) {
        DarkArea d;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (pick(p.at(x, y))) {
                    ++d.count;
                    d.x0 = std::min(d.x0, x), d.x1 = std::max(d.x1, x);
                    d.y0 = std::min(d.y0, y), d.y1 = std::max(d.y1, y);
                }
        return d;
    };
    const size_t lines = wrapped->lines().size();
    EXPECT_GE(lines, 2u);
    DarkArea white =
        bright(0, 0, kWidth, kHeight, [](Rgba c) { return c.r > 200 && c.g > 200 && c.b > 200; });
    ASSERT_GT(white.count, 0);
    EXPECT_GE(white.x0, 20);  // kept within the box's width
    EXPECT_LE(white.x1, 140);
    EXPECT_GT(white.y1, 560);  // starts at the top
    EXPECT_NEAR(float(white.y1 - white.y0), float(lines) * 30.f, 14.f);
    DarkArea red = bright(0, 0, kWidth, kHeight, [](Rgba c) { return c.r > 200 && c.g < 60 && c.b < 60; });
    ASSERT_GT(red.count, 0);
    EXPECT_NEAR(float(red.x1), 350.f, 4.f);  // right edge of the box
    EXPECT_LT(red.y0, 40 + 12);              // near its bottom (40)
    EXPECT_NEAR(float(red.x1 - red.x0 + 1), platform->fonts()->width("99,999", 36), 6.f);
}

// A sprite drawn at two sizes in one frame, and one whose size changes between frames, shows
// at each size, blended over what lies under it.
TEST_P(DrawingTest, ASpriteShowsAtEverySizeItIsDrawnAt) {
    ASSERT_TRUE(writeSolidPng(engine::assets::root() / "Image/test/halfred.png", {255, 0, 0, 128}));
    start(headless());
    if (HasFatalFailure()) return;
    GameObject* c = UiScene::canvas("c", 0, false);
    box(c, "white", 0, 0, 360, 640);
    auto halfRed = Sprite::load("Image/test/halfred");
    GameObject* growing = box(c, "growing", 20, 20, 60, 60);
    growing->getComponent<Image>()->setSprite(halfRed);
    box(c, "big", 200, 20, 340, 220)->getComponent<Image>()->setSprite(halfRed);
    box(c, "small", 200, 400, 230, 430)->getComponent<Image>()->setSprite(halfRed);
    advance(0.02);
    // Now 20..140 × 20..140.
    growing->transform().sizeDelta = {120, 120};
    growing->transform().anchoredPosition = {80 - 180, 80 - 320};

    Picture p = shoot();
    const Rgba pink{255, 127, 127, 255};
    struct Expect {
        const char* what;
        int x, y;
        Rgba color;
    };
    const Expect expected[] = {
        {"grown sprite, where it was", 30, 30, pink},
        {"grown sprite, where it grew", 130, 130, pink},
        {"beyond the grown sprite", 150, 150, kWhite},
        {"big sprite", 210, 30, pink},
        {"big sprite, far corner", 335, 215, pink},
        {"beside the big sprite", 345, 120, kWhite},
        {"small sprite", 215, 415, pink},
        {"above the small sprite", 215, 435, kWhite},
    };
    for (const Expect& e : expected)
        EXPECT_TRUE(p.near(e.x, e.y, e.color)) << e.what << ": " << p.describe(e.x, e.y);
}

INSTANTIATE_TEST_SUITE_P(WindowAndOffscreen, DrawingTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& i) {
                             return i.param ? "Offscreen" : "Window";
                         });
