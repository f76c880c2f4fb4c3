/*
 * Checks the vertex colours that TextGradient gives to the meshes of texts and images. makeText
 * builds a label with the gradient on the same object; a test then sets the colours it needs and
 * reads the mesh, whose quads hold their lower corners at 0 and 3 and their upper ones at 1 and 2.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "UiScene.h"
#include "core/TextGradient.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using engine::Color32;
using engine::GameObject;
using engine::ui::Text;

class TextGradientTest : public EngineFixture {
  protected:
    // Also replaces the gradient member, so after a second call the fixture refers to the newest
    // label only.
    std::shared_ptr<Text> makeText(const std::string& s, engine::Color colour) {
        GameObject* w = UiScene::canvas("w");
        auto t = UiScene::node(w, "label", {}, {200, 100})->addComponent<Text>();
        t->setFontSize(20);
        t->setText(s);
        t->setColor(colour);
        gradient = t->gameObject()->addComponent<TextGradient>();
        return t;
    }
    std::shared_ptr<TextGradient> gradient;
};

TEST_F(TextGradientTest, TopAndBottomBlendHalfWithTheGraphicsColour) {
    struct Case {
        const char* what;
        engine::Color graphic;
        Color32 top, bottom;
        Color32 wantTop, wantBottom;
    };
    // Each channel of red, green and blue is the mean of the gradient's and the graphic's, rounded
    // down: brown's 139, 69 and 19 on white give 197, 162 and 137, and black on white gives 127.
    // Alpha is not averaged: it comes out as 255 both for the half transparent graphic and for a
    // bottom colour with alpha 128.
    std::vector<Case> cases = {
        {"defaults on white",
         {1, 1, 1, 1},
         {255, 255, 255, 255},
         {0, 0, 0, 255},
         {255, 255, 255, 255},
         {127, 127, 127, 255}},
        {"white on white",
         {1, 1, 1, 1},
         {255, 255, 255, 255},
         {255, 255, 255, 255},
         {255, 255, 255, 255},
         {255, 255, 255, 255}},
        {"defaults on red, half transparent",
         {1, 0, 0, 0.5f},
         {255, 255, 255, 255},
         {0, 0, 0, 255},
         {255, 127, 127, 255},
         {127, 0, 0, 255}},
        {"gold to brown on white",
         {1, 1, 1, 1},
         {255, 215, 0, 255},
         {139, 69, 19, 128},
         {255, 235, 127, 255},
         {197, 162, 137, 255}},
    };
    for (auto& c : cases) {
        eng().reset();
        auto t = makeText("Gold", c.graphic);
        gradient->topColor = c.top;
        gradient->bottomColor = c.bottom;
        // The colours are set directly on the gradient, so the text is told to build its mesh
        // anew.
        t->setVerticesDirty();
        const auto& m = t->mesh();
        // One quad for the whole line, not one for each letter. The ASSERT guards the indexing
        // below.
        ASSERT_EQ(m.size(), 4u) << c.what;
        EXPECT_EQ(m[1].color, c.wantTop) << c.what;  // upper-left
        EXPECT_EQ(m[2].color, c.wantTop) << c.what;
        EXPECT_EQ(m[0].color, c.wantBottom) << c.what;  // lower-left
        EXPECT_EQ(m[3].color, c.wantBottom) << c.what;
    }
}

TEST_F(TextGradientTest, LinesBetweenTopAndBottomGetTheColoursInBetween) {
    // Two lines make two quads, and the gradient runs once over both of them and does not start
    // again on the second. The colours are the component's defaults.
    auto t = makeText("a\nb", {1, 1, 1, 1});
    const auto& m = t->mesh();
    ASSERT_EQ(m.size(), 8u);
    EXPECT_EQ(m[1].color, (Color32{255, 255, 255, 255}));  // top of the first line
    EXPECT_EQ(m[0].color, (Color32{191, 191, 191, 255}));  // the middle: halfway from 127 to 255
    EXPECT_EQ(m[4].color, (Color32{127, 127, 127, 255}));  // bottom of the second line
}

TEST_F(TextGradientTest, AFlatMeshTakesTheTopColourAndAnEmptyOneIsLeftAlone) {
    auto t = makeText("flat", {1, 1, 1, 1});
    // Top and bottom coincide here, so a position between them cannot be found by dividing by the
    // height.
    t->setFontSize(0);  // lines of no height: every vertex at one y
    const auto& m = t->mesh();
    ASSERT_FALSE(m.empty());
    for (auto& v : m) EXPECT_EQ(v.color, (Color32{255, 255, 255, 255}));
    // Calls the modifier directly, as a list without vertices has no first one to take a height
    // from.
    engine::ui::VertexList none;
    gradient->modifyMesh(none);
    EXPECT_TRUE(none.empty());
}

TEST_F(TextGradientTest, WorksOnImagesToo) {
    GameObject* w = UiScene::canvas("w");
    GameObject* o = UiScene::image(w, "bar");
    o->addComponent<TextGradient>();
    const auto& m = o->getComponent<engine::ui::Image>()->mesh();
    EXPECT_EQ(m[2].color, (Color32{255, 255, 255, 255}));
    EXPECT_EQ(m[3].color, (Color32{127, 127, 127, 255}));
}
