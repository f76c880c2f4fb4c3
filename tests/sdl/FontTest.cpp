#include <gtest/gtest.h>

#include "SdlFixture.h"
#include "UiScene.h"
#include "engine/sdl/Fonts.h"
#include "engine/ui/Text.h"

using engine::ui::Text;

class FontTest : public SdlFixture {};

TEST_F(FontTest, TheRealFontMeasuresTextsWhileThePlatformRuns) {
    const float estimateWide = Text::measure("WWWW", 40), estimateNarrow = Text::measure("iiii", 40);
    EXPECT_FLOAT_EQ(estimateWide, estimateNarrow);  // the estimate knows no glyphs
    start(true);
    ASSERT_NE(platform->fonts(), nullptr) << log.all();
    EXPECT_GT(Text::measure("WWWW", 40), 1.5f * Text::measure("iiii", 40));
    // Chinese glyphs are square, about the font size wide, and scale with it.
    const float two = Text::measure("城市", 40);
    EXPECT_NEAR(two, 80.f, 8.f);
    EXPECT_NEAR(Text::measure("城市", 20), two / 2, 2.f);
    EXPECT_FLOAT_EQ(Text::measure("", 40), 0.f);
    // Layout follows the font: a box 100 wide takes two of these glyphs at size 40 a line.
    engine::GameObject* c = UiScene::canvas("c");
    engine::GameObject* o = UiScene::node(c, "t", {}, {100, 200});
    auto t = o->addComponent<Text>();
    t->setFontSize(40);
    t->setText("签到领取奖励");
    auto lines = t->lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "签到");
    platform.reset();
    EXPECT_FLOAT_EQ(Text::measure("WWWW", 40), estimateWide) << "the estimate is back once it stops";
}

// One face serves every size: asking for one size and then another must leave each call
// drawing and measuring at the size it asked for, whatever was asked before.
TEST_F(FontTest, EachSizeIsItsOwnWhateverSizeCameBefore) {
    std::string why;
    auto fonts = engine::sdl::Fonts::open(engine::sdl::Fonts::findDefault(), why);
    ASSERT_NE(fonts, nullptr) << why;
    const int small = fonts->lineHeight(20), large = fonts->lineHeight(60);
    EXPECT_GT(large, 2 * small);
    EXPECT_EQ(fonts->lineHeight(20), small) << "back at 20 after 60";
    auto rendered = [&](int size) {
        SDL_Surface* s = TTF_RenderUTF8_Blended(fonts->at(size), "城市", {255, 255, 255, 255});
        const int w = s ? s->w : 0;
        SDL_FreeSurface(s);
        return w;
    };
    const int w20 = rendered(20), w60 = rendered(60);
    EXPECT_NEAR(w60, 3 * w20, 6);
    EXPECT_EQ(rendered(20), w20);
    EXPECT_FLOAT_EQ(fonts->width("城市", 60), float(w60));
    EXPECT_FLOAT_EQ(fonts->width("城市", 20), float(w20));
}
