/*
 * Drives the component registry as a template loader would: components are created by name,
 * attached to an inactive tree, filled from JSON and then woken by activating the root. setFields
 * returns how many fields it took, so the tests compare that count and then read the woken
 * component. A FieldContext turns object paths in the JSON into objects found under the root. The
 * last test walks over the registered names and checks that each type's copier gives back the same
 * dynamic type.
 */
#include <gtest/gtest.h>

#include "BusRecorder.h"
#include "EngineFixture.h"
#include "PointerInput.h"
#include "UiScene.h"
#include "core/CoreComponents.h"
#include "core/GameButton.h"
#include "core/GameObjctProperty.h"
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
    // The second registration must be harmless: the creates and has() checks further down run
    // against a registry filled twice.
    registerCoreComponents();
    registerCoreComponents();
    auto& reg = ComponentRegistry::instance();
    GameObject* root = UiScene::canvas("win");
    // Inactive before anything is attached, so that no component wakes until its fields are in
    // place; woken earlier, rotate would decide about its reversal before is_reverse was set.
    root->setActive(false);
    GameObject* gold = UiScene::node(root, "gold");
    auto text = gold->addComponent<engine::ui::Text>();
    // Paths count from root, so "gold" means the node win/gold; a reference field then takes the
    // component there, as the check on counter's text shows.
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
    // A colour may be an array of three channels or a hex string with alpha: "#0000ffff" reads as
    // 0, 0, 255, 255.
    EXPECT_EQ(reg.setFields(*gradient,
                            Json::parse(R"({"topColor": [255, 0, 0], "bottomColor": "#0000ffff"})"), ctx),
              2);
    root->setActive(true);

    auto& r = static_cast<GameRotateComponent&>(*rotate);
    EXPECT_EQ(r.speed_fix, -3) << "reversed when it woke, after the fields were set";
    EXPECT_EQ(static_cast<NumberChangeComponent&>(*counter).text.get(), text.get());
    EXPECT_EQ(static_cast<TextGradient&>(*gradient).bottomColor, (engine::Color32{0, 0, 255, 255}));
    for (const char* name : {"GameButton", "GameObjctProperty", "NumberChangeComponent", "ParticalDepth",
                             "GameRotateComponent", "TextGradient", "AutoDestoryComponent"})
        EXPECT_TRUE(reg.has(name)) << name;
}

TEST_F(CoreComponentsTest, AButtonFromATemplateClicksWithItsFields) {
    registerCoreComponents();
    auto& reg = ComponentRegistry::instance();
    GameObject* root = UiScene::canvas("win");
    root->setActive(false);
    GameObject* tab = UiScene::image(root, "tab");
    UiScene::image(tab, "on", {}, {10, 10});
    UiScene::image(tab, "off", {}, {10, 10});
    engine::FieldContext ctx{[root](const std::string& p) { return root->find(p); }};
    auto btn = reg.create("GameButton");
    tab->addComponentInstance(btn);
    auto prop = reg.create("GameObjctProperty");
    tab->addComponentInstance(prop);
    // Eight keys, eight fields taken. The two state images are given as paths and resolved through
    // ctx, "tab/on" being the child made above.
    EXPECT_EQ(reg.setFields(*btn, Json::parse(R"({
        "isItemsButton": true, "game_event": "CLICK_TO_TAB", "game_event_param": "3",
        "selectedButton": "tab/on", "unSelectButton": "tab/off", "long_tap_second": 0.5,
        "isTouchScale": false, "audio_name": "spin_run"})"),
                            ctx),
              8);
    EXPECT_EQ(reg.setFields(*prop, Json::parse(R"({"propertyDic": {"seat_id": "4"}})"), ctx), 1);
    // A number where the dictionary holds text is refused: the count is 0 and nothing is thrown.
    EXPECT_EQ(reg.setFields(*prop, Json::parse(R"({"propertyDic": {"seat_id": 4}})"), ctx), 0);
    root->setActive(true);
    auto& b = static_cast<GameButton&>(*btn);
    EXPECT_EQ(b._long_tap_second, 0.5f);
    EXPECT_FALSE(b.selectedButton->enabled()) << "shown unselected when it woke";
    BusRecorder bus{"CLICK_TO_TAB"};
    PointerInput::click("win/tab");
    EXPECT_EQ(bus.events(), (std::vector<std::string>{"CLICK_TO_TAB=3"}));
    EXPECT_TRUE(b.selectedButton->enabled());
    EXPECT_EQ(static_cast<GameObjctProperty&>(*prop).getParam("seat_id"), "4");
}

// Copies of subtrees (engine/Instantiate.h) use each type's copier: the engine's types and
// the game's all have one that makes a component of the same type.
TEST_F(CoreComponentsTest, EveryRegisteredTypeCopiesToItsOwnType) {
    registerCoreComponents();
    auto& registry = ComponentRegistry::instance();
    // One game type and one engine type are required first, so that the loop can't pass on an
    // empty or half-filled registry.
    ASSERT_TRUE(registry.has("GameButton"));
    ASSERT_TRUE(registry.has("ScrollRect"));
    for (const std::string& name : registry.names()) {
        SCOPED_TRACE(name);
        auto c = registry.create(name);
        ASSERT_TRUE(c);
        // typeid on the dereferenced pointer gives the dynamic type, so the copier is looked up
        // for the concrete component and not for its base class.
        auto copier = engine::copying::copierFor(typeid(*c));
        ASSERT_NE(copier, nullptr);
        auto copy = copier(*c);
        EXPECT_EQ(typeid(*copy), typeid(*c));
        EXPECT_EQ(registry.nameOf(*copy), name);
    }
}
