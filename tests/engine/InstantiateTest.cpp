/*
 * Builds object trees from JSON templates, copies them with engine::instantiate and compares each
 * copy with its source. The fixture prepares one tree and puts a Linker on its root, whose
 * references lead to children, to the root itself and to an object outside the tree. Pointer
 * comparison then shows which references moved into the copy and which stayed. Linker also counts
 * its lifecycle calls and records what it saw in awake, so the order of field copying and waking
 * can be checked. The last test builds its own tree of widgets instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/ComponentRegistry.h"
#include "engine/Instantiate.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/window/Template.h"
#include "engine/window/View.h"

using engine::GameObject;
using engine::Json;
using engine::Ref;
using engine::ui::Image;
using engine::ui::Text;

namespace {

// References of every kind a component can hold, and what it saw when it woke.
struct Linker : engine::Component {
    std::string label;
    int count = 0;
    Ref<GameObject> inside;
    // Refers to a component, not an object, so the copy must hold the Image on the copied child.
    Ref<Image> insideImage;
    // Leads out of the copied tree; the copy must keep pointing at this very object.
    Ref<GameObject> outside;
    // Set to the object that carries this component, so the root of the copied tree has to be
    // re-pointed like its children.
    Ref<GameObject> self;
    std::vector<Ref<GameObject>> list;  // references inside containers are re-pointed too
    // A reference inside a plain nested struct, next to a value that must simply be carried over.
    struct Pair {
        Ref<Text> text;
        float weight = 0;
    } pair;
    engine::NotCopied<std::vector<int>> registrations;  // a copy starts without them
    // An ordinary field, so a copy starts with the original's text and keeps it until its own
    // awake overwrites it.
    std::string seenAtWake = "(asleep)";
    int awakes = 0, enables = 0, starts = 0;
    void awake() override {
        ++awakes;
        // Reads the other fields at wake time. With all of them set it gives "root linker with
        // shadow"; if a copy woke before its references were filled in, the text would end in
        // "without inside".
        seenAtWake = label + (inside ? " with " + inside->name() : " without inside");
    }
    void onEnable() override { ++enables; }
    void start() override { ++starts; }
};

// The smallest View that can be attached to an object, used to show that instantiate leaves views
// out.
struct Panel : engine::View {
    Panel() : View("Windows/Test/Panel") {}
};

}  // namespace

// Gives each test a fresh tree, so a test may change or destroy it without touching the others.
class InstantiateTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Serves twice: as the target of the external references and, in some tests, as the parent
        // of the copy.
        elsewhere = GameObject::create("Elsewhere");
        std::string error;
        // A tree as templates build them: nested children, an inactive one, rectangles.
        auto made = engine::Template::build(Json::parse(R"({
            "name": "Effect",
            "rect": {"anchoredPosition": [10, 20], "sizeDelta": [300, 200], "pivot": [0, 1]},
            "scale": [2, 2, 1],
            "components": [{"type": "Image", "fields": {"color": "#FF000080", "raycastTarget": false}}],
            "children": [
                {"name": "glow", "active": false, "rect": {"sizeDelta": [50, 60]},
                 "components": [{"type": "Image", "fields": {"sprite": "", "fillAmount": 0.25}}]},
                {"name": "label", "components": [{"type": "Text", "fields": {"text": "金币 x3", "fontSize": 40}}],
                 "children": [{"name": "shadow"}]},
                {"name": "glow"}
            ]})"),
                                            "Windows/Test/Effect", error);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests use original
        // without checking it again.
        ASSERT_TRUE(made.root) << error;
        original = made.root;
        linker = original->addComponent<Linker>();
        linker->label = "root linker";
        linker->count = 7;
        // Paths are relative to the object searched and separated by slashes: shadow is a
        // grandchild, two levels below the root.
        linker->inside = Ref<GameObject>(original->find("label/shadow")->weak());
        // Two children are called glow, but only the inactive one at index 0 carries an Image.
        linker->insideImage = original->find("glow")->getComponent<Image>();
        linker->outside = Ref<GameObject>(elsewhere->weak());
        linker->self = Ref<GameObject>(original->weak());
        // One internal and one external reference in the same container, so the choice to re-point
        // has to be made for each element.
        linker->list = {Ref<GameObject>(original->find("label")->weak()), Ref<GameObject>(elsewhere->weak())};
        linker->pair = {original->find("label")->getComponent<Text>(), 0.5f};
        // Puts something into the original's list; otherwise an empty list in the copy would prove
        // nothing.
        linker->registrations->push_back(1);
    }

    // These handles keep the objects readable after GameObject::destroy, as when
    // original->destroyed() is asked a frame later.
    GameObject::Ptr elsewhere;
    GameObject::Ptr original;
    std::shared_ptr<Linker> linker;
};

TEST_F(InstantiateTest, TheCopyHasTheStructureTransformsAndComponentFields) {
    GameObject::Ptr copy = engine::instantiate(original.get(), elsewhere.get());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->parent(), elsewhere.get());
    // The copy is appended after the parent's existing children.
    EXPECT_EQ(elsewhere->children().back(), copy);
    EXPECT_EQ(copy->name(), "Effect");
    EXPECT_EQ(copy->transform().anchoredPosition, (engine::Vec2{10, 20}));
    EXPECT_EQ(copy->transform().pivot, (engine::Vec2{0, 1}));
    EXPECT_EQ(copy->transform().sizeDelta, (engine::Vec2{300, 200}));
    EXPECT_EQ(copy->transform().localScale, (engine::Vec3{2, 2, 1}));

    // Children in order, with their names and own active flags.
    ASSERT_EQ(copy->childCount(), 3u);
    const char* names[] = {"glow", "label", "glow"};
    const bool active[] = {false, true, true};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(copy->child(i)->name(), names[i]);
        EXPECT_EQ(copy->child(i)->activeSelf(), active[i]);
        // Names and flags are equal by design, so only the pointer shows that the child is a new
        // object and not a shared one.
        EXPECT_NE(copy->child(i), original->child(i));
    }
    EXPECT_EQ(copy->child(0)->transform().sizeDelta, (engine::Vec2{50, 60}));
    ASSERT_EQ(copy->find("label")->childCount(), 1u);

    // Every component with its fields, the engine's and the ones made in code.
    auto image = copy->getComponent<Image>();
    ASSERT_TRUE(image);
    EXPECT_NEAR(image->color().r, 1, 1e-6);
    // The template's colour ends in the alpha byte 80 hex, which is 128, so alpha is 128/255,
    // about 0.502.
    EXPECT_NEAR(image->color().a, 128 / 255.f, 1e-6);
    EXPECT_FALSE(image->raycastTarget());
    // Goes by index because the name glow is not unique among the children.
    EXPECT_FLOAT_EQ(copy->child(0)->getComponent<Image>()->fillAmount(), 0.25f);
    auto text = copy->find("label")->getComponent<Text>();
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "金币 x3");
    EXPECT_EQ(text->fontSize(), 40);
    auto copied = copy->getComponent<Linker>();
    ASSERT_TRUE(copied);
    EXPECT_NE(copied, linker);
    EXPECT_EQ(copied->label, "root linker");
    EXPECT_EQ(copied->count, 7);
    EXPECT_FLOAT_EQ(copied->pair.weight, 0.5f);
    // The wrapped vector starts empty in the copy, while the original keeps its one entry.
    EXPECT_TRUE(copied->registrations->empty());
    EXPECT_EQ(linker->registrations->size(), 1u);
    // The owner must not be copied along with the fields: the new component belongs to the new
    // object.
    EXPECT_EQ(copied->gameObject(), copy.get());
}

// Expected targets are looked up in the copy and compared by address, since a reference left on
// the original would have the same name and pass a check by name.
TEST_F(InstantiateTest, InternalReferencesLeadIntoTheCopyAndExternalOnesStay) {
    GameObject::Ptr copy = engine::instantiate(original.get(), nullptr);
    auto copied = copy->getComponent<Linker>();
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->inside.get(), copy->find("label/shadow"));
    EXPECT_EQ(copied->insideImage.get(), copy->find("glow")->getComponent<Image>().get());
    // The copied root counts as inside the tree, so a reference to it is re-pointed as well.
    EXPECT_EQ(copied->self.get(), copy.get());
    EXPECT_EQ(copied->outside.get(), elsewhere.get());
    ASSERT_EQ(copied->list.size(), 2u);
    EXPECT_EQ(copied->list[0].get(), copy->find("label"));
    // The second list entry stays on the external object although its neighbour was re-pointed.
    EXPECT_EQ(copied->list[1].get(), elsewhere.get());
    EXPECT_EQ(copied->pair.text.get(), copy->find("label")->getComponent<Text>().get());
    // The original still points into itself.
    EXPECT_EQ(linker->inside.get(), original->find("label/shadow"));
    EXPECT_EQ(linker->pair.text.get(), original->find("label")->getComponent<Text>().get());
}

TEST_F(InstantiateTest, TheCopyWakesWithItsFieldsSetAndStartsLikeABuiltTree) {
    // The counters are fields too: the copy starts from the original's and counts on.
    advance(0.02);
    const int awakes = linker->awakes, enables = linker->enables, starts = linker->starts;
    ASSERT_EQ(starts, 1);
    GameObject::Ptr copy = engine::instantiate(original.get(), elsewhere.get());
    auto copied = copy->getComponent<Linker>();
    // One more than the original's count: the value was copied first, then awake ran once on the
    // copy, before instantiate returned.
    EXPECT_EQ(copied->awakes, awakes + 1);
    EXPECT_EQ(copied->enables, enables + 1);
    EXPECT_EQ(copied->seenAtWake, "root linker with shadow");
    // Start waits for the next frame, so straight after the call the copy still shows only the
    // inherited count.
    EXPECT_EQ(copied->starts, starts);
    advance(0.02);
    EXPECT_EQ(copied->starts, starts + 1);
    EXPECT_EQ(linker->starts, starts);

    // An inactive original gives an inactive copy that wakes when activated.
    original->setActive(false);
    GameObject::Ptr sleeping = engine::instantiate(original.get(), elsewhere.get());
    auto asleep = sleeping->getComponent<Linker>();
    EXPECT_FALSE(sleeping->activeSelf());
    // Equal to the original's count, which means that awake has not run on this copy.
    EXPECT_EQ(asleep->awakes, awakes);
    // The copied text already reads as the final check expects. Resetting it makes that check
    // prove that awake ran on activation.
    asleep->seenAtWake = "(asleep)";
    sleeping->setActive(true);
    EXPECT_EQ(asleep->awakes, awakes + 1);
    EXPECT_EQ(asleep->seenAtWake, "root linker with shadow");
}

TEST_F(InstantiateTest, CopyAndOriginalAreIndependent) {
    GameObject::Ptr copy = engine::instantiate(original.get(), nullptr);
    auto copied = copy->getComponent<Linker>();
    copied->label = "changed";
    // Changes a component on a child too, so independence is tested below the root and not just on
    // it.
    copy->find("label")->getComponent<Text>()->setText("other");
    EXPECT_EQ(linker->label, "root linker");
    EXPECT_EQ(original->find("label")->getComponent<Text>()->text(), "金币 x3");

    // Destroying the original leaves the copy whole, references included.
    GameObject::destroy(original.get());
    // A frame passes before the result is inspected, after the destruction has been carried out.
    advance(0.02);
    EXPECT_TRUE(original->destroyed());
    EXPECT_FALSE(copy->destroyed());
    ASSERT_EQ(copy->childCount(), 3u);
    // Would fail if the copy still referred to anything in the destroyed tree.
    EXPECT_EQ(copied->inside.get(), copy->find("label/shadow"));
    EXPECT_EQ(copied->outside.get(), elsewhere.get());

    // And the other way round.
    GameObject::Ptr second = engine::instantiate(copy.get(), nullptr);
    GameObject::destroy(copy.get());
    advance(0.02);
    EXPECT_FALSE(second->destroyed());
    EXPECT_EQ(second->getComponent<Linker>()->label, "changed");
    EXPECT_EQ(second->find("label")->getComponent<Text>()->text(), "other");
}

TEST_F(InstantiateTest, ACopyOfACopyPointsIntoItself) {
    GameObject::Ptr first = engine::instantiate(original.get(), nullptr);
    // The source is itself a copy; its references must already be right for the second round to
    // re-point them correctly.
    GameObject::Ptr second = engine::instantiate(first.get(), nullptr);
    auto l = second->getComponent<Linker>();
    ASSERT_TRUE(l);
    EXPECT_EQ(l->inside.get(), second->find("label/shadow"));
    EXPECT_EQ(l->insideImage.get(), second->find("glow")->getComponent<Image>().get());
    EXPECT_EQ(l->list[0].get(), second->find("label"));
    EXPECT_EQ(l->outside.get(), elsewhere.get());
    EXPECT_EQ(l->seenAtWake, "root linker with shadow");

    // A subtree copied alone: references to its outside (the old root) stay.
    auto* label = second->find("label");
    auto inner = label->addComponent<Linker>();
    // Set to the tree's root on purpose, not to the label that carries the component: seen from
    // label, this target lies outside.
    inner->self = Ref<GameObject>(second->weak());
    inner->inside = Ref<GameObject>(label->find("shadow")->weak());
    GameObject::Ptr part = engine::instantiate(label, nullptr);
    auto partLinker = part->getComponent<Linker>();
    EXPECT_EQ(partLinker->self.get(), second.get());
    // The path starts at the copied label, hence "shadow" and not "label/shadow".
    EXPECT_EQ(partLinker->inside.get(), part->find("shadow"));
}

TEST_F(InstantiateTest, ObjectsBeingDestroyedAndViewsAreLeftOut) {
    // A null source gives a null result.
    EXPECT_EQ(engine::instantiate(nullptr), nullptr);
    // No frame passes between these destroy calls and the copy, so instantiate itself has to skip
    // what is marked for destruction. Three children minus this one leaves the two expected below.
    GameObject::destroy(original->child(2));
    // destroy also takes a single component; the object and its Linker remain.
    GameObject::destroy(original->getComponent<Image>().get());
    original->addComponentInstance(std::make_shared<Panel>());
    GameObject::Ptr copy = engine::instantiate(original.get(), nullptr);
    EXPECT_EQ(copy->childCount(), 2u);
    EXPECT_EQ(copy->getComponent<Image>(), nullptr);
    EXPECT_EQ(copy->getComponent<engine::View>(), nullptr);
    EXPECT_TRUE(copy->getComponent<Linker>());
    // Leaving out the view is reported as an error, yet the rest of the object is still copied and
    // returned.
    EXPECT_TRUE(
        log.containsError("instantiate Effect: the view View(Windows/Test/Panel) stays with its own load"));
}

TEST_F(InstantiateTest, WidgetsCopyWithTheirPartsAndWorkInTheCopy) {
    std::string error;
    auto made = engine::Template::build(Json::parse(R"({
        "name": "Row", "rect": {"sizeDelta": [400, 300]},
        "components": [{"type": "Canvas"}, {"type": "RaycastReceiver"}],
        "children": [
            {"name": "list", "rect": {"sizeDelta": [400, 200]},
             "components": [{"type": "Image"}, {"type": "RectMask"},
                            {"type": "ScrollRect", "fields": {"content": "list/content", "inertia": false}}],
             "children": [{"name": "content", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                                       "sizeDelta": [0, 900]}}]},
            {"name": "field", "rect": {"anchoredPosition": [0, 120], "sizeDelta": [300, 50]},
             "components": [{"type": "Image"}, {"type": "InputField", "fields": {"textComponent": "field/Text",
                                                                                 "characterLimit": 4}}],
             "children": [{"name": "Text", "components": [{"type": "Text", "fields": {"fontSize": 20}}]}]}]})"),
                                        "Windows/Test/Row", error);
    ASSERT_TRUE(made.root) << error;
    // Typed before copying, so the field's text is state made at run time and not a value from the
    // template.
    made.root->find("field")->getComponent<engine::ui::InputField>()->setText("ab");
    GameObject::Ptr copy = engine::instantiate(made.root.get(), nullptr);

    auto scroll = copy->find("list")->getComponent<engine::ui::ScrollRect>();
    ASSERT_TRUE(scroll);
    // The template gives this reference as a path from the root; in the copy it must lead to the
    // copy's own content object.
    EXPECT_EQ(scroll->content.get(), copy->find("list/content"));
    EXPECT_FALSE(scroll->inertia);
    auto field = copy->find("field")->getComponent<engine::ui::InputField>();
    ASSERT_TRUE(field);
    EXPECT_EQ(field->text(), "ab");
    EXPECT_EQ(field->characterLimit, 4);
    EXPECT_EQ(field->textComponent.get(), copy->find("field/Text")->getComponent<Text>().get());
    // The caret the original made when it woke came along, and the copy uses its own.
    ASSERT_TRUE(field->caret());
    EXPECT_EQ(field->caret()->gameObject(), copy->find("field/Text/Caret"));
    EXPECT_EQ(copy->find("field/Text")->childCount(), 2u);  // no second caret

    // The copy edits its own text.
    field->activate();
    field->insert("xyz");
    // Two characters are present and the limit is 4, so of "xyz" only "xy" fits.
    EXPECT_EQ(field->text(), "abxy");
    EXPECT_EQ(copy->find("field/Text")->getComponent<Text>()->text(), "abxy");
    // Had the copied field kept the original's Text, the insertion would have shown up here.
    EXPECT_EQ(made.root->find("field/Text")->getComponent<Text>()->text(), "ab");
}
