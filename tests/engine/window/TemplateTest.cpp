/*
 * Checks how JSON templates become trees of game objects, either from parsed JSON through
 * Template::build or from an asset path through Template::instantiate. A bad part inside a tree is
 * logged and left out while the rest is built, but a file that is missing, malformed or not an
 * object gives no root and a reason in the error string. Pieces are templates that a node pulls in
 * with "use"; the tests write them as temporary assets before building. The Probe component,
 * registered in SetUp so that templates can name it, shows what was set by the time it woke.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "TempAssets.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/window/Template.h"
#include "engine/window/TemplatePieces.h"

using engine::GameObject;
using engine::Json;
using engine::Ref;
using engine::Template;

namespace {

// Records what it held when it woke, to show that fields are set first.
struct Probe : engine::Component {
    std::string label;
    Ref<engine::ui::Text> text;
    Ref<GameObject> target;
    // Stays as it is if awake never runs, which tells a sleeping component from one that woke with
    // no label.
    std::string labelAtWake = "(not awake)";
    bool textAtWake = false;
    // Copies the state instead of checking it here, so a test can still see it after the whole
    // tree is built.
    void awake() override {
        labelAtWake = label;
        textAtWake = bool(text);
    }
};

// The strings are the names a template uses for the type and its fields. This runs before each
// test, so the registry must accept the same type more than once.
void registerProbe() {
    engine::ComponentRegistry::instance()
        .add<Probe>("Probe")
        .field("label", &Probe::label)
        .field("text", &Probe::text)
        .field("target", &Probe::target);
}

}  // namespace

class TemplateTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        registerProbe();
    }
    // The text is parsed here, so it must be valid JSON; malformed text is tested through files
    // instead. The path appears in log lines, and its last part names a root that has no name of
    // its own.
    Template::Instance build(const char* text) {
        error.clear();
        return Template::build(Json::parse(text), "Windows/Test/Sample", error);
    }
    std::string error;
};

TEST_F(TemplateTest, BuildsTheTreeWithRectsTransformsAndComponents) {
    auto made = build(R"({
        "name": "Sample",
        "rect": {"sizeDelta": [750, 1334]},
        "components": [{"type": "Probe", "fields": {"label": "root", "text": "panel/desc", "target": ""}}],
        "children": [
            {"name": "panel", "active": false,
             "rect": {"anchorMin": [0, 0], "anchorMax": [1, 0.5], "pivot": [0, 1],
                      "anchoredPosition": [10, -20], "sizeDelta": [-40, 30]},
             "position": [1, 2, 3], "rotation": [0, 0, 45], "scale": [2, 2, 1],
             "components": [{"type": "Image", "fields": {"color": "#FF000080", "raycastTarget": false}}],
             "children": [{"name": "desc", "components": [{"type": "Text", "fields": {"text": "你好"}}]}]},
            {"name": "bare"}
        ]
    })");
    ASSERT_TRUE(made.root) << error;
    EXPECT_TRUE(made.rootHasRect);
    GameObject& root = *made.root;
    EXPECT_EQ(root.name(), "Sample");
    EXPECT_TRUE(root.activeSelf());
    EXPECT_EQ(eng().findRoot("Sample"), &root);
    EXPECT_FLOAT_EQ(root.rectWidth(), 750);
    EXPECT_FLOAT_EQ(root.rectHeight(), 1334);

    GameObject* panel = root.find("panel");
    ASSERT_NE(panel, nullptr);
    // An inactive object is still found by its path, and so are the children below it.
    EXPECT_FALSE(panel->activeSelf());
    const engine::Transform& t = panel->transform();
    EXPECT_EQ(t.anchorMin, (engine::Vec2{0, 0}));
    EXPECT_EQ(t.anchorMax, (engine::Vec2{1, 0.5f}));
    EXPECT_EQ(t.pivot, (engine::Vec2{0, 1}));
    EXPECT_EQ(t.anchoredPosition, (engine::Vec2{10, -20}));
    EXPECT_EQ(t.sizeDelta, (engine::Vec2{-40, 30}));
    EXPECT_EQ(t.localPosition, (engine::Vec3{1, 2, 3}));
    EXPECT_EQ(t.localEulerAngles, (engine::Vec3{0, 0, 45}));
    EXPECT_EQ(t.localScale, (engine::Vec3{2, 2, 1}));
    EXPECT_FLOAT_EQ(panel->rectWidth(), 710);  // 750 stretched, less 40

    auto image = panel->getComponent<engine::ui::Image>();
    ASSERT_TRUE(image);
    // The last two hex digits of the colour are the alpha: 80 is 128 of 255.
    EXPECT_FLOAT_EQ(image->color().a, 128 / 255.f);
    EXPECT_FALSE(image->raycastTarget());
    auto text = root.find("panel/desc")->getComponent<engine::ui::Text>();
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "你好");
    EXPECT_TRUE(root.find("bare"));
    // The transform every object has does not count as a component.
    EXPECT_EQ(root.find("bare")->components().size(), 0u);

    // Fields, references included, were in place when the component woke.
    auto probe = root.getComponent<Probe>();
    ASSERT_TRUE(probe);
    EXPECT_EQ(probe->labelAtWake, "root");
    EXPECT_TRUE(probe->textAtWake);
    // The reference was written as a path to an object and resolves to the Text component on it.
    // That object is a child of the panel, so the tree below the root has to exist before the
    // root's fields are resolved and its components wake.
    EXPECT_EQ(probe->text.get(), text.get());
    EXPECT_EQ(probe->target.get(), &root);
    EXPECT_FALSE(log.containsError("template"));
}

TEST_F(TemplateTest, ARootWithoutRectOrInactiveIsBuiltSo) {
    auto made = build(R"({"active": false, "components": [{"type": "Probe"}]})");
    ASSERT_TRUE(made.root);
    EXPECT_FALSE(made.rootHasRect);
    EXPECT_EQ(made.root->name(), "Sample");  // named after the file when the tree gives no name
    EXPECT_FALSE(made.root->activeSelf());
    // The component is attached, but it does not wake while its object is inactive.
    EXPECT_EQ(made.root->getComponent<Probe>()->labelAtWake, "(not awake)");
}

TEST_F(TemplateTest, BadPartsAreLoggedAndSkipped) {
    TempAssets assets;
    // The piece reaches itself through its own child, so expanding it without a check would never
    // end.
    assets.write("Windows/Pieces/Loop.json",
                 R"({"name": "Loop", "children": [{"use": "Windows/Pieces/Loop"}]})");
    // The text stops after nine characters, so the parser gives up at column 10, the place the
    // Broken row looks for.
    assets.write("Windows/Pieces/Broken.json", "{\"name\": ");
    assets.write("Windows/Pieces/Plain.json", R"({"name": "Plain", "children": [{"name": "inner"}]})");
    struct Row {
        const char* node;      // one child of the root
        const char* logged;    // what the error line holds
        const char* survivor;  // a path that is still built
    };
    // In each row one thing is wrong and the survivor shows how little is lost. With children [3,
    // {"name": "b"}] the number is dropped and a/b is still made; a bad "set" on Plain leaves the
    // piece's own child a/inner standing.
    const Row rows[] = {
        {R"({"name": "a", "colour": 1})", "unknown key colour", "a"},
        {R"({"name": "a", "rect": {"size": [1, 2]}})", "unknown rect key size", "a"},
        {R"({"name": "a", "rect": {"pivot": "middle"}})", "rect.pivot", "a"},
        {R"({"name": "a", "scale": [1, 2]})", "scale", "a"},
        {R"({"name": "a", "active": "yes"})", "active", "a"},
        {R"({"name": "a", "components": [{"type": "NoSuchThing"}]})", "unknown component type NoSuchThing",
         "a"},
        {R"({"name": "a", "components": [{"fields": {}}]})", "needs a \"type\"", "a"},
        {R"({"name": "a", "components": [{"type": "Text", "fields": {"fontSize": "big"}}]})", "Text.fontSize",
         "a"},
        {R"({"name": "a", "components": [{"type": "Probe", "fields": {"text": "nowhere"}}]})",
         "no object at nowhere", "a"},
        {R"({"name": "a", "components": {"type": "Text"}})", "components must be an array", "a"},
        {R"({"name": "a", "children": [3, {"name": "b"}]})", "a child must be an object", "a/b"},
        {R"({"name": "a", "children": {"name": "b"}})", "children must be an array", "a"},
        // A piece that cannot be used: the node is built from its own keys.
        {R"({"name": "a", "use": "Windows/Pieces/Missing"})", "no piece Windows/Pieces/Missing", "a"},
        {R"({"name": "a", "use": "Windows/Pieces/Broken"})", "line 1, column 10", "a"},
        {R"({"name": "a", "use": 3})", "use must be a template path", "a"},
        {R"({"name": "a", "use": "Windows/Pieces/Loop"})", "uses itself", "a"},
        {R"({"name": "a", "use": "Windows/Pieces/Plain", "set": {"nowhere": {"Text": {}}}})",
         "has no child nowhere", "a/inner"},
        {R"({"name": "a", "use": "Windows/Pieces/Plain", "set": {"inner": {"Text": {"text": "x"}}}})",
         "inner has no Text", "a/inner"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.node);
        // Without this an error from an earlier row could satisfy the checks of this one.
        log.clear();
        auto made = build((std::string(R"({"name": "R", "children": [)") + row.node + "]}").c_str());
        ASSERT_TRUE(made.root);
        // The log must name the template as well as the fault, or the author could not find the
        // place.
        EXPECT_TRUE(log.containsError("Windows/Test/Sample")) << log.all();
        EXPECT_TRUE(log.containsError(row.logged)) << log.all();
        EXPECT_NE(made.root->find(row.survivor), nullptr);
        // Removes this row's tree so that roots named R do not pile up in the engine.
        GameObject::destroyImmediate(made.root.get());
    }
}

TEST_F(TemplateTest, AMissingOrMalformedTemplateGivesNoRoot) {
    TempAssets assets;
    // Valid JSON, but a template has to be an object.
    assets.write("Windows/Test/Array.json", "[1, 2]");
    assets.write("Windows/Test/Broken.json", "{\"name\": ");
    assets.write("Windows/Test/Good.json", R"({"name": "Good"})");
    // Counted before the failures, to show that none of them leaves a half-built root behind.
    const size_t roots = eng().roots().size();
    for (const char* path : {"Windows/Test/Missing", "Windows/Test/Array", "Windows/Test/Broken"}) {
        SCOPED_TRACE(path);
        std::string why;
        auto made = Template::instantiate(path, why);
        EXPECT_FALSE(made.root);
        EXPECT_NE(why.find(path), std::string::npos) << why;
    }
    EXPECT_EQ(eng().roots().size(), roots);
    std::string why;
    auto good = Template::instantiate("Windows/Test/Good", why);
    ASSERT_TRUE(good.root) << why;
    EXPECT_EQ(good.root->name(), "Good");
}

TEST_F(TemplateTest, MalformedJsonNamesTheLineAndColumnWhereItBreaks) {
    TempAssets assets;
    const struct {
        const char* text;
        const char* place;
    } rows[] = {
        {"{\n  \"name\": \"A\",\n  \"children\": [\n    {\"name\": \"b\",}\n  ]\n}", "line 4, column 18"},
        {"{\"name\": \"A\"", "line 1, column 13"},
        {"{\n\n  \"name\" 1\n}", "line 3, column 10"},
        {"{\"名字\": \"好\" ]", "line 1, column 12"},  // columns count characters
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        log.clear();
        // All rows reuse one path, so they pass only if the file is read afresh on each call.
        assets.write("Windows/Test/Broken.json", row.text);
        std::string why;
        EXPECT_FALSE(Template::instantiate("Windows/Test/Broken", why).root);
        EXPECT_NE(why.find("Windows/Test/Broken is not valid JSON"), std::string::npos) << why;
        EXPECT_NE(why.find(row.place), std::string::npos) << why;
        // The caller's string and the log both carry the place.
        EXPECT_TRUE(log.containsError(row.place)) << log.all();
    }
}

TEST_F(TemplateTest, APieceIsBuiltInPlaceWithTheNodesKeysLaidOverIt) {
    TempAssets assets;
    // The overlaid node below changes some of these values and leaves others, so both sides of the
    // merge can be seen.
    assets.write("Windows/Pieces/Button.json", R"({
        "name": "Button",
        "rect": {"sizeDelta": [260, 90], "anchoredPosition": [5, 5]},
        "components": [{"type": "Probe", "fields": {"label": "piece"}}],
        "children": [{"name": "Text", "components": [{"type": "Text", "fields": {"text": "", "fontSize": 34}}]}]
    })");
    // A piece may use another one.
    assets.write("Windows/Pieces/Row.json", R"({
        "name": "Row",
        "children": [{"use": "Windows/Pieces/Button", "name": "left"}, {"use": "Windows/Pieces/Button"}]
    })");
    // Under "set" come a path inside the piece, then a component type, then its fields. The second
    // child gives no name and so keeps the piece's own, Row.
    auto made = build(R"({"name": "R", "children": [
        {"use": "Windows/Pieces/Button", "name": "ok", "active": false,
         "rect": {"anchoredPosition": [0, -140]},
         "set": {"": {"Probe": {"label": "ok"}}, "Text": {"Text": {"text": "确定"}}},
         "children": [{"name": "badge"}]},
        {"use": "Windows/Pieces/Row"}
    ]})");
    ASSERT_TRUE(made.root);
    EXPECT_FALSE(log.containsError("template")) << log.all();
    GameObject* ok = made.root->find("ok");
    ASSERT_NE(ok, nullptr);
    EXPECT_FALSE(ok->activeSelf());
    EXPECT_EQ(ok->transform().anchoredPosition, (engine::Vec2{0, -140}));  // the node's
    // Keys inside "rect" are merged one by one: giving anchoredPosition does not reset the size.
    EXPECT_EQ(ok->transform().sizeDelta, (engine::Vec2{260, 90}));         // the piece's
    EXPECT_EQ(ok->getComponent<Probe>()->label, "ok");
    auto label = made.root->find("ok/Text")->getComponent<engine::ui::Text>();
    EXPECT_EQ(label->text(), "确定");
    // Likewise "set" replaces the fields it names, so the piece's font size survives a new text.
    EXPECT_EQ(label->fontSize(), 34);
    ASSERT_EQ(ok->childCount(), 2u);
    EXPECT_EQ(ok->child(1)->name(), "badge");  // the node's children follow the piece's
    // Row uses Button twice. The node's name wins where it gives one, hence left; the other is
    // called Button after the piece.
    EXPECT_NE(made.root->find("Row/left/Text"), nullptr);
    EXPECT_NE(made.root->find("Row/Button/Text"), nullptr);
}

TEST_F(TemplateTest, PiecesInATreeTooDeepToExpandAreSkippedAndTheTreeStillBuilds) {
    Json node = {{"name", "leaf"}, {"use", "Windows/Pieces/Anything"}};
    // Wraps the node from the inside out, which leaves the "use" at the bottom, below more levels
    // than pieces are expanded through.
    for (size_t depth = 0; depth < engine::kMaxPieceDepth + 5; ++depth)
        node = Json{{"name", "n"}, {"children", Json::array({node})}};
    std::string why;
    auto made = Template::build(node, "Windows/Test/Deep", why);
    ASSERT_TRUE(made.root) << why;
    EXPECT_TRUE(log.containsError("too deep to build its pieces")) << log.all();
    // The piece does not exist, so a lookup would have logged this. Its absence shows that the
    // depth check comes first.
    EXPECT_FALSE(log.containsError("no piece")) << "nothing was looked up";
}

namespace {

// A chain of `depth` objects named o1, o2, ..., each the only child of the one before; the
// last carries `last` as an extra member.
std::string chain(int depth, const std::string& last = "") {
    // Put together in a flat loop, so the depth costs no stack here: first all the openings, then
    // all the closings. chain(2) gives {"name":"o1","children":[{"name":"o2"}]}.
    std::string text;
    for (int i = 1; i <= depth; ++i) {
        text += R"({"name":"o)" + std::to_string(i) + "\"";
        if (i == depth && !last.empty()) text += "," + last;
        if (i < depth) text += R"(,"children":[)";
    }
    // The innermost object has no children array to close, so the first closing is a bare brace.
    for (int i = 1; i <= depth; ++i) text += i == 1 ? "}" : "]}";
    return text;
}

// The path of the deepest object as find() takes it from the root, so it starts at o2 and leaves
// out o1: chainPath(3) is "o2/o3", and a depth of 1 gives an empty path.
std::string chainPath(int depth) {
    std::string path;
    for (int i = 2; i <= depth; ++i) path += (i > 2 ? "/o" : "o") + std::to_string(i);
    return path;
}

}  // namespace

TEST_F(TemplateTest, DeepTemplatesLoadToTheLimitAndBeyondItFailWithOneLine) {
    TempAssets assets;
    // Sixty objects with the 59 arrays between them open 119 brackets at the deepest point, within
    // the 128 levels named below.
    assets.write("Windows/Test/Deep.json", chain(60, R"("colour":1)"));
    // Once took seconds (every object's path made afresh from the root) and, deeper still,
    // overflowed the stack.
    assets.write("Windows/Test/TooDeep.json", chain(2500));

    std::string why;
    auto deep = Template::instantiate("Windows/Test/Deep", why);
    ASSERT_TRUE(deep.root) << why;
    EXPECT_NE(deep.root->find(chainPath(60)), nullptr);
    // The log's path includes the root, which chainPath leaves out, so o1 is put in front.
    EXPECT_EQ(log.count("o1/" + chainPath(60) + ": unknown key colour"), 1u)
        << "a complaint names the whole path";

    log.clear();
    auto tooDeep = Template::instantiate("Windows/Test/TooDeep", why);
    EXPECT_FALSE(tooDeep.root);
    // One line for the whole file, however many levels lie beyond the limit.
    EXPECT_EQ(log.count("nested deeper than 128 levels"), 1u) << log.all();
}

TEST_F(TemplateTest, ATreeMadeInCodeIsBuiltSixtyFourObjectsDeepAtMost) {
    // Built without text, so no parse bounds it: the builder bounds itself.
    Json tree = Json::object();
    // Points at the object being filled and moves down to its new child each time round. The
    // pointer stays good because each children array gets a single element and is not touched
    // again.
    Json* at = &tree;
    for (int i = 1; i <= 2500; ++i) {
        (*at)["name"] = "o" + std::to_string(i);
        at = &(*at)["children"].emplace_back(Json::object());
    }
    auto made = Template::build(tree, "Windows/Test/Code", error);
    // Unlike text nested too deep, which gives no root at all, this tree is cut off at the limit
    // and the upper part is kept.
    ASSERT_TRUE(made.root);
    // The root counts as the first of the 64, so o64 is the last one built and o65 the first left
    // out.
    EXPECT_NE(made.root->find(chainPath(64)), nullptr);
    EXPECT_EQ(made.root->find(chainPath(65)), nullptr);
    EXPECT_EQ(log.count("children nested deeper than 64 objects are skipped"), 1u) << log.all();
    GameObject::destroyImmediate(made.root.get());
}
