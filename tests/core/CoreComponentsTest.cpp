#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "UiScene.h"
#include "core/CoreComponents.h"
#include "core/GameRotateComponent.h"
#include "core/NumberChangeComponent.h"
#include "core/TextGradient.h"
#include "engine/ComponentRegistry.h"
#include "engine/ui/Text.h"

using engine::ComponentRegistry;
using engine::GameObject;
using engine::Json;

class CoreComponentsTest : public EngineFixture {};

// A template-like build: objects first, inactive; then components; then fields; then waking.
TEST_F(CoreComponentsTest, WidgetsComeFromTemplatesWithTheirFields) {
    registerCoreComponents();
    registerCoreComponents();
    auto& reg = ComponentRegistry::instance();
    GameObject* root = UiScene::canvas("win");
    root->setActive(false);
    GameObject* gold = UiScene::node(root, "gold");
    auto text = gold->addComponent<engine::ui::Text>();
    engine::FieldContext ctx{[root](const std::string& p) { return root->find(p); }};

    auto counter = reg.create("NumberChangeComponent");
    auto rotate = reg.create("GameRotateComponent");
    auto gradient = reg.create("TextGradient");
    ASSERT_TRUE(counter && rotate && gradient);
    gold->addComponentInstance(counter);
    gold->addComponentInstance(rotate);
    gold->addComponentInstance(gradient);
    EXPECT_EQ(reg.setFields(*counter, Json::parse(R"({"text": "gold", "NumberFormat": "N0"})"), ctx), 2);
    EXPECT_EQ(
        reg.setFields(*rotate, Json::parse(R"({"is_reverse": true, "speed_fix": 3, "type": "z"})"), ctx), 3);
    EXPECT_EQ(reg.setFields(*gradient,
                            Json::parse(R"({"topColor": [255, 0, 0], "bottomColor": "#0000ffff"})"), ctx),
              2);
    root->setActive(true);

    auto& r = static_cast<GameRotateComponent&>(*rotate);
    EXPECT_EQ(r.speed_fix, -3) << "reversed when it woke, after the fields were set";
    EXPECT_EQ(static_cast<NumberChangeComponent&>(*counter).text.get(), text.get());
    EXPECT_EQ(static_cast<TextGradient&>(*gradient).bottomColor, (engine::Color32{0, 0, 255, 255}));
    for (const char* name : {"NumberChangeComponent", "ParticalDepth", "GameRotateComponent", "TextGradient",
                             "AutoDestoryComponent"})
        EXPECT_TRUE(reg.has(name)) << name;
}
