/*
 * Checks that components can be created by name and filled from JSON. A sample component with one
 * field of each tested kind is registered next to the engine's own types and attached to an
 * inactive canvas. setFields then converts the values, using the context to turn paths into
 * objects, and returns how many it applied. Rejected values show up in the log.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "UiScene.h"
#include "engine/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using engine::ComponentRegistry;
using engine::GameObject;
using engine::Json;
using engine::Ref;

namespace {

// The last two members are left out of the registration. They record how often the component woke
// and what `seconds` held at that moment; -1 differs from the default 0, so an awake that never
// ran can be told from one that ran too early.
struct Sample : engine::Component {
    bool flag = false;
    int count = 0;
    int64_t big = 0;
    float seconds = 0;
    std::string label;
    engine::Vec3 scale;
    engine::Color32 tint;
    Ref<engine::ui::Image> picture;
    Ref<GameObject> target;
    int woke = 0;
    float seenAtWake = -1;
    void awake() override { ++woke, seenAtWake = seconds; }
};

void registerSample() {
    ComponentRegistry::instance()
        .add<Sample>("Sample")
        .field("flag", &Sample::flag)
        .field("count", &Sample::count)
        .field("big", &Sample::big)
        .field("seconds", &Sample::seconds)
        .field("label", &Sample::label)
        .field("scale", &Sample::scale)
        .field("tint", &Sample::tint)
        .field("picture", &Sample::picture)
        .field("target", &Sample::target);
}

}  // namespace

class ComponentRegistryTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        registerSample();
        root = UiScene::canvas("win");
        // The root is switched off before a test adds its component, so that awake waits until the
        // test activates the root.
        root->setActive(false);
        UiScene::image(root, "pic");
        // An empty path means the template root itself, and other paths are looked up below it.
        // The lambda reads `root` when it is called, through the captured fixture.
        ctx.resolve = [this](const std::string& path) { return path.empty() ? root : root->find(path); };
    }
    GameObject* root = nullptr;
    engine::FieldContext ctx;
};

// The component is attached first, filled second and woken last, and awake must already see 1.5 in
// `seconds`. The value of `big` does not fit in 32 bits, and the last two digits of the tint are
// its alpha: 0x40 = 64.
TEST_F(ComponentRegistryTest, FieldsAreSetFromJsonBeforeTheObjectWakes) {
    auto& reg = ComponentRegistry::instance();
    auto c = reg.create("Sample");
    ASSERT_NE(c, nullptr);
    root->addComponentInstance(c);
    Json fields = Json::parse(R"({
        "flag": true, "count": -3, "big": 123456789012, "seconds": 1.5, "label": "CLICK_TO_RUN_SLOT",
        "scale": [1, 2, 3], "tint": "#ff800040", "picture": "pic", "target": ""
    })");
    EXPECT_EQ(reg.setFields(*c, fields, ctx), 9);
    auto& s = static_cast<Sample&>(*c);
    EXPECT_EQ(s.woke, 0);
    root->setActive(true);
    EXPECT_EQ(s.woke, 1);
    EXPECT_EQ(s.seenAtWake, 1.5f);
    EXPECT_TRUE(s.flag);
    EXPECT_EQ(s.count, -3);
    EXPECT_EQ(s.big, 123456789012);
    EXPECT_EQ(s.label, "CLICK_TO_RUN_SLOT");
    EXPECT_EQ(s.scale, (engine::Vec3{1, 2, 3}));
    EXPECT_EQ(s.tint, (engine::Color32{255, 128, 0, 64}));
    // The path names an object, but the field refers to a component, so the reference must point
    // to the Image on that object.
    EXPECT_EQ(s.picture.get(), root->find("pic")->getComponent<engine::ui::Image>().get());
    EXPECT_EQ(s.target.get(), root);
    EXPECT_EQ(reg.nameOf(s), "Sample");
}

// Each case holds one bad value, so setFields must return 0. The empty picture path does resolve,
// to the root, but no Image is found there, hence a different message from the one for "nowhere".
TEST_F(ComponentRegistryTest, BadValuesAreLoggedAndSkippedOthersStillApply) {
    auto& reg = ComponentRegistry::instance();
    auto c = reg.create("Sample");
    root->addComponentInstance(c);
    auto& s = static_cast<Sample&>(*c);
    struct Case {
        const char* json;
        const char* logged;
    } cases[] = {
        {R"({"flag": "yes"})", "Sample.flag"},
        {R"({"count": 1.5})", "Sample.count"},
        {R"({"count": 99999999999})", "out of range"},
        {R"({"seconds": null})", "Sample.seconds"},
        {R"({"label": 7})", "Sample.label"},
        {R"({"scale": [1, 2]})", "Sample.scale"},
        {R"({"tint": [300, 0, 0]})", "Sample.tint"},
        {R"({"tint": "#12"})", "Sample.tint"},
        {R"({"picture": "nowhere"})", "no object at nowhere"},
        {R"({"picture": ""})", "has no such component"},
        {R"({"nosuch": 1})", "Sample.nosuch: no such field"},
    };
    for (auto& k : cases) {
        // Clearing the log ties the message found below to this case and not to an earlier one.
        log.clear();
        EXPECT_EQ(reg.setFields(*c, Json::parse(k.json), ctx), 0) << k.json;
        EXPECT_TRUE(log.containsError(k.logged)) << k.json << "\n" << log.all();
    }
    EXPECT_FALSE(s.flag);
    EXPECT_EQ(s.count, 0);
    EXPECT_FALSE(s.picture);
    // Two of three values apply: the bad count is skipped without stopping the rest, and null is a
    // valid value for a reference.
    EXPECT_EQ(reg.setFields(*c, Json::parse(R"({"count": "x", "label": "ok", "picture": null})"), ctx), 2);
    EXPECT_EQ(s.label, "ok");
    // An empty context has no resolver, so even a path that worked before is refused.
    EXPECT_EQ(reg.setFields(*c, Json::parse(R"({"target": "pic"})"), {}), 0) << "no template to resolve in";
}

TEST_F(ComponentRegistryTest, EngineTypesAreRegisteredWithTheirFields) {
    auto& reg = ComponentRegistry::instance();
    GameObject* pic = root->find("pic");
    auto text = std::static_pointer_cast<engine::ui::Text>(reg.create("Text"));
    pic->addComponentInstance(text);
    // The count of 6 includes "enabled", which can be set like the other fields. Three colour
    // numbers are enough; alpha then becomes 1.
    EXPECT_EQ(reg.setFields(*text, Json::parse(R"({"text": "金币 100", "fontSize": 30, "color": [1, 0, 0],
        "alignment": "MiddleCenter", "raycastTarget": false, "enabled": false})")),
              6);
    EXPECT_EQ(text->text(), "金币 100");
    EXPECT_EQ(text->fontSize(), 30);
    EXPECT_EQ(text->color(), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(text->alignment(), engine::ui::TextAnchor::MiddleCenter);
    EXPECT_FALSE(text->raycastTarget());
    EXPECT_FALSE(text->enabled());

    auto img = pic->getComponent<engine::ui::Image>();
    EXPECT_EQ(
        reg.setFields(*img, Json::parse(R"({"type": "Filled", "fillMethod": "Horizontal", "fillAmount": 0.3,
        "material": "Custom/UI-Gray"})")),
        4);
    EXPECT_EQ(img->type(), engine::ui::ImageType::Filled);
    EXPECT_FLOAT_EQ(img->fillAmount(), 0.3f);
    ASSERT_NE(img->material(), nullptr);
    EXPECT_EQ(img->material()->shaderName(), "Custom/UI-Gray");
    // Both values are refused and the fill method keeps the Horizontal set above, so a bad name
    // does not reset a field.
    log.clear();
    reg.setFields(*img, Json::parse(R"({"sprite": "Image/none", "fillMethod": "Sideways"})"));
    EXPECT_TRUE(log.containsError("no sprite Image/none"));
    EXPECT_TRUE(log.containsError("unknown fill method Sideways"));
    EXPECT_EQ(img->fillMethod(), engine::ui::FillMethod::Horizontal);

    for (const char* name : {"Canvas", "RaycastReceiver", "Image", "Text", "ParticleSystem", "TrailRenderer"})
        EXPECT_TRUE(reg.has(name)) << name;
    EXPECT_TRUE(reg.hasField("Canvas", "overrideSorting"));
    EXPECT_TRUE(reg.hasField("ParticleSystem", "sortingOrder"));
    EXPECT_EQ(reg.create("Nope"), nullptr);
    EXPECT_TRUE(log.containsError("unknown component type Nope"));
}
