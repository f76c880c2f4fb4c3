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
