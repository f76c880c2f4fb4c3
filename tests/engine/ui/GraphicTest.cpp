/*
 * Checks the parts of a UI graphic that turn state into geometry: image meshes, text layout and
 * the lookup of shaders and sprites. Meshes are read through mesh(), which rebuilds after a
 * change, so the tests alter a property, call mesh() again and compare vertices, build counts or
 * versions. Text is tested first as lines with a measured height and then as quads. The asset
 * tests write small files to a temporary folder and look them up by name.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "TempAssets.h"
#include "UiScene.h"
#include "engine/ui/Image.h"
#include "engine/ui/MeshEffect.h"
#include "engine/ui/Shader.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

using engine::Color32;
using engine::GameObject;
using namespace engine::ui;

namespace {

// Paints every vertex above the pivot red.
struct PaintTop : MeshEffect {
    // Runs once per mesh build while the effect is enabled, so calls doubles as a count of
    // rebuilds that reached the effect.
    void modifyMesh(VertexList& v) override {
        ++calls;
        for (auto& x : v)
            if (x.position.y > 0) x.color = {255, 0, 0, 255};
    }
    int calls = 0;
};

}  // namespace

class GraphicTest : public EngineFixture {};

TEST_F(GraphicTest, AnImageMeshIsItsRectangleAroundThePivotThroughItsEffects) {
    GameObject* w = UiScene::canvas("w");
    GameObject* o = UiScene::image(w, "img", {}, {40, 20});
    // A quarter of the 40 width lies left of the pivot and half of the 20 height below it, so x
    // runs from -10 to 30 and y from -10 to 10. Vertex 0 is the lower left corner and vertex 2 the
    // upper right.
    o->transform().pivot = {0.25f, 0.5f};
    auto img = o->getComponent<Image>();
    img->setColor({0, 0, 1, 1});
    const VertexList& m0 = img->mesh();
    ASSERT_EQ(m0.size(), 4u);
    EXPECT_EQ(m0[0].position.x, -10);
    EXPECT_EQ(m0[0].position.y, -10);
    EXPECT_EQ(m0[2].position.x, 30);
    EXPECT_EQ(m0[2].position.y, 10);
    EXPECT_EQ(m0[0].color, (Color32{0, 0, 255, 255}));

    // Adding the effect is itself a change: the next mesh() builds again and passes the vertices
    // through it. Vertex 1 is a top corner and turns red, vertex 0 stays blue.
    auto fx = o->addComponent<PaintTop>();
    const VertexList& m1 = img->mesh();
    EXPECT_EQ(fx->calls, 1);
    EXPECT_EQ(m1[0].color, (Color32{0, 0, 255, 255}));
    EXPECT_EQ(m1[1].color, (Color32{255, 0, 0, 255}));

    // Unchanged: no rebuild. A size change, a colour change or switching the effect off: rebuild.
    uint64_t builds = img->meshBuilds();
    img->mesh();
    EXPECT_EQ(img->meshBuilds(), builds);
    o->transform().sizeDelta = {50, 20};
    img->mesh();
    EXPECT_EQ(img->meshBuilds(), builds + 1);
    img->setColor({1, 1, 1, 1});
    img->mesh();
    EXPECT_EQ(img->meshBuilds(), builds + 2);
    fx->setEnabled(false);
    EXPECT_EQ(img->mesh()[1].color, (Color32{255, 255, 255, 255}));
    // One call when the effect was added, one for the size and one for the colour. The rebuild
    // after switching it off leaves it out.
    EXPECT_EQ(fx->calls, 3);
}

TEST_F(GraphicTest, FillAmountIsClampedAndMarksTheMesh) {
    GameObject* w = UiScene::canvas("w");
    auto img = UiScene::image(w, "img")->getComponent<Image>();
    // Values outside 0 to 1 go to the nearer end, and NAN becomes 0. The last case leaves 0.25 in
    // place for the check after the loop.
    struct Case {
        float in, out;
    } cases[] = {{0.5f, 0.5f}, {-1, 0}, {2, 1}, {NAN, 0}, {0.25f, 0.25f}};
    for (auto c : cases) {
        uint64_t v = img->verticesVersion();
        img->setFillAmount(c.in);
        EXPECT_EQ(img->fillAmount(), c.out) << c.in;
        EXPECT_GE(img->verticesVersion(), v);
    }
    uint64_t v = img->verticesVersion();
    img->setFillAmount(0.25f);
    EXPECT_EQ(img->verticesVersion(), v) << "the same amount is no change";
}

TEST_F(GraphicTest, TextWrapsWordsAndWideCharactersAndMeasuresItsHeight) {
    GameObject* w = UiScene::canvas("w");
    GameObject* o = UiScene::node(w, "t", {}, {100, 50});
    auto text = o->addComponent<Text>();
    // The box is 100 wide, so a line holds ten ASCII or five wide characters. "hello world" needs
    // 110 and wraps.
    text->setFontSize(20);  // estimate: 10 per ASCII character, 20 per CJK character
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> lines;
    };
    std::vector<Case> cases = {
        {"fits", "hello", {"hello"}},
        {"wraps between words", "hello world again", {"hello", "world", "again"}},
        {"two words fit", "ab cd ef gh ij", {"ab cd ef", "gh ij"}},
        {"cuts a long word", "abcdefghijklm", {"abcdefghij", "klm"}},
        {"line feeds", "a\n\nb", {"a", "", "b"}},
        {"wide characters break anywhere", "一二三四五六七", {"一二三四五", "六七"}},
        {"tags take no room", "<color=#ff0000>hello</color> world", {"hello", "world"}},
        {"unknown tags are text", "<x>ab", {"<x>ab"}},
        {"empty", "", {}},
    };
    for (auto& c : cases) {
        text->setText(c.text);
        std::vector<std::string> got;
        for (auto& l : text->lines()) got.push_back(l.text);
        EXPECT_EQ(got, c.lines) << c.what;
        // Each line adds the font size of 20, blank ones included; an empty text has no lines and
        // height 0.
        EXPECT_EQ(text->preferredHeight(), 20.f * c.lines.size()) << c.what;
    }
    text->setText("hello world again");
    // With overflow the width no longer breaks lines: 17 characters of 10 make one line of 170.
    // Spacing 1.5 then scales that line's height from 20 to 30.
    text->setHorizontalOverflow(HorizontalOverflow::Overflow);
    EXPECT_EQ(text->lines().size(), 1u);
    EXPECT_EQ(text->preferredWidth(), 170);
    text->setLineSpacing(1.5f);
    EXPECT_EQ(text->preferredHeight(), 30);
}

TEST_F(GraphicTest, AnInstalledMeasureReplacesTheEstimate) {
    GameObject* w = UiScene::canvas("w");
    auto text = UiScene::node(w, "t", {}, {100, 50})->addComponent<Text>();
    // At 30 per byte "ab cd" measures 150, too wide for 100, while each word takes 60.
    Text::setMeasure([](std::string_view s, int) { return float(s.size()) * 30; });
    text->setText("ab cd");
    EXPECT_EQ(text->lines().size(), 2u);
    // An empty function brings the estimate back, and the unchanged text is laid out anew. The
    // measure is set on the class, not on this one text.
    Text::setMeasure({});
    EXPECT_EQ(text->lines().size(), 1u);
}

TEST_F(GraphicTest, TextMeshHasOneQuadPerLinePlacedByAlignment) {
    GameObject* w = UiScene::canvas("w");
    auto text = UiScene::node(w, "t", {}, {100, 100})->addComponent<Text>();
    text->setFontSize(20);
    text->setText("ab\ncdef");
    // The lines are 20 and 40 wide and together 40 high, in a box from -50 to 50. For LowerRight
    // the first starts at 50 - 20 = 30 and its top is at -50 + 40 = -10.
    struct Case {
        TextAnchor anchor;
        float firstX0, firstTop;
    } cases[] = {
        {TextAnchor::UpperLeft, -50, 50},
        {TextAnchor::MiddleCenter, -10, 20},
        {TextAnchor::LowerRight, 30, -10},
    };
    for (auto c : cases) {
        text->setAlignment(c.anchor);
        const VertexList& m = text->mesh();
        ASSERT_EQ(m.size(), 8u);
        EXPECT_EQ(m[0].position.x, c.firstX0);
        EXPECT_EQ(m[1].position.y, c.firstTop);
        EXPECT_EQ(m[4].position.y, c.firstTop - 40);  // second line's bottom
    }
}

TEST_F(GraphicTest, ShadersAndSpritesComeFromAssetsAndMayBeMissing) {
    TempAssets assets;
    EXPECT_EQ(Shader::find("Custom/UI-Gray"), nullptr);
    EXPECT_EQ(Sprite::load("Image/slotitems/3"), nullptr);
    // Both names were just looked up in vain, so the finds below also show that a miss is not
    // remembered.
    assets.write("Shaders/Custom/UI-Gray.json", R"({"effect": "grayscale"})");
    // These bytes are no real image; load() still returns a sprite that knows its path and file.
    assets.write("Image/slotitems/3.png", "png");
    assets.write("Shaders/Broken.json", "{not json");
    auto shader = Shader::find("Custom/UI-Gray");
    ASSERT_NE(shader, nullptr);
    EXPECT_EQ(shader->name(), "Custom/UI-Gray");
    EXPECT_EQ(shader->properties().value("effect", ""), "grayscale");
    EXPECT_EQ(Shader::find("Broken"), nullptr);
    // This path would lead back to the file written above, but a name that climbs with ".." finds
    // nothing.
    EXPECT_EQ(Shader::find("../Shaders/Custom/UI-Gray"), nullptr);
    auto sprite = Sprite::load("Image/slotitems/3");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->path(), "Image/slotitems/3");
    EXPECT_EQ(sprite->file().extension(), ".png");
}

TEST_F(GraphicTest, TheShippedGreyShaderIsFound) {
    EXPECT_NE(Shader::find("Custom/UI-Gray"), nullptr);
}
