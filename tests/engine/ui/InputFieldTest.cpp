/*
 * Drives an InputField the way a player would, with pointer clicks, typed text, editing keys,
 * paste and input method compositions, and checks its text, caret and callbacks. The fixture
 * builds a small form from a JSON template and records what the field reports in three lists:
 * value changes, ended edits and requests to switch text input on or off. Input goes through
 * engine::input to whichever field has the focus, so the tests that type click a field first. A
 * click on another object, or Enter, ends the edit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/Clipboard.h"
#include "engine/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/window/Template.h"

using engine::GameObject;
using engine::input::Key;
using namespace engine::ui;

class InputFieldTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The switch is called with true when a field gains the focus and false when it loses it;
        // the list keeps the order.
        engine::input::setTextInputSwitch([this](bool on) { switches.push_back(on); });
        std::string error;
        // The real-name form's kind of field: a background that takes the click, a text and
        // a placeholder, left-aligned.
        auto made = engine::Template::build(engine::Json::parse(R"({
            "name": "Form", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            "components": [{"type": "Canvas"}, {"type": "RaycastReceiver"}],
            "children": [
                {"name": "name", "rect": {"anchoredPosition": [0, 200], "sizeDelta": [500, 80]},
                 "components": [{"type": "Image", "fields": {"color": "#FFFFFF"}},
                                {"type": "InputField", "fields": {"textComponent": "name/Text",
                                    "placeholder": "name/Placeholder", "characterLimit": 8, "caretWidth": 4}}],
                 "children": [
                    {"name": "Text", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-20, 0]},
                     "components": [{"type": "Text", "fields": {"fontSize": 20, "alignment": "MiddleLeft",
                                                                "raycastTarget": false, "color": "#000000"}}]},
                    {"name": "Placeholder", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-20, 0]},
                     "components": [{"type": "Text", "fields": {"text": "请输入姓名", "fontSize": 20,
                                                                "alignment": "MiddleLeft", "raycastTarget": false}}]}]},
                {"name": "id", "rect": {"anchoredPosition": [0, 0], "sizeDelta": [500, 80]},
                 "components": [{"type": "Image"}, {"type": "InputField", "fields": {"textComponent": "id/Text",
                                    "characterLimit": 18, "contentType": "Alphanumeric"}}],
                 "children": [{"name": "Text", "components": [{"type": "Text", "fields": {"fontSize": 20}}]}]},
                {"name": "elsewhere", "rect": {"anchoredPosition": [0, -300]},
                 "components": [{"type": "Image"}]}]})"),
                                            "Windows/Test/Form", error);
        // A fatal failure here keeps the test body from running, so no test works with a null
        // form.
        ASSERT_TRUE(made.root) << error;
        form = made.root;
        field = form->find("name")->getComponent<InputField>();
        ASSERT_TRUE(field);
        // Owner::none() ties the callback to no owner's lifetime. It captures the fixture, which
        // outlives the form's use in the test.
        field->setOnValueChanged(engine::Owner::none(),
                                 [this](const std::string& t) { changes.push_back(t); });
        field->setOnEndEdit(engine::Owner::none(), [this](const std::string& t) { ends.push_back(t); });
    }
    void TearDown() override {
        // The installed function captures this fixture, so it has to be removed before the fixture
        // is destroyed, or a later focus change would call into a dead object.
        engine::input::setTextInputSwitch({});
        EngineFixture::TearDown();
    }
    // Presses and releases at the centre of the named object, in screen coordinates. The path is
    // relative to the form and must exist, because the result of find() is dereferenced.
    void click(const char* path) {
        auto c = screenCenter(*form->find(path));
        pointerDown(c.x, c.y);
        pointerUp(c.x, c.y);
    }

    GameObject::Ptr form;
    std::shared_ptr<InputField> field;
    std::vector<bool> switches;
    std::vector<std::string> changes, ends;
};

TEST_F(InputFieldTest, AClickFocusesItAndItTakesChineseAndAsciiText) {
    EXPECT_TRUE(form->find("name/Placeholder")->getComponent<Text>()->enabled());
    // Typed text is dropped when no field is focused, not kept for the next one.
    engine::input::typeText("lost");  // nothing has the focus
    EXPECT_EQ(field->text(), "");

    click("name");
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(switches, (std::vector<bool>{true}));
    engine::input::typeText("Li");
    engine::input::typeText("小龙");
    EXPECT_EQ(field->text(), "Li小龙");
    // The caret counts characters, not bytes: two ASCII and two Chinese characters make 4.
    EXPECT_EQ(field->caretPosition(), 4);
    EXPECT_EQ(form->find("name/Text")->getComponent<Text>()->text(), "Li小龙");
    EXPECT_FALSE(form->find("name/Placeholder")->getComponent<Text>()->enabled());
    // One notification per typeText() call, each carrying the whole new text and not just the
    // added part.
    EXPECT_EQ(changes, (std::vector<std::string>{"Li", "Li小龙"}));

    // The caret stands after the text: two ASCII characters of half the size and two wide ones.
    ASSERT_TRUE(field->caret());
    EXPECT_TRUE(field->caret()->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(field->caret()->transform().anchoredPosition.x, 20.f / 2 * 2 + 20 * 2);
    EXPECT_FLOAT_EQ(field->caret()->transform().sizeDelta.x, 4);

    // A press elsewhere ends the edit.
    click("elsewhere");
    // The other object has an image but no input field, so the focus goes to nobody and the caret
    // is hidden.
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"Li小龙"}));
    EXPECT_EQ(switches, (std::vector<bool>{true, false}));
    EXPECT_FALSE(field->caret()->gameObject()->activeSelf());
}

TEST_F(InputFieldTest, LimitsAndContentTypesFilterWhatComesIn) {
    struct Case {
        InputField::ContentType type;
        int limit;
        std::vector<std::string> typed;
        std::string text;
    };
    using T = InputField::ContentType;
    // A limit counts characters and cuts the input where it is reached: with 5, "ab你好cd" keeps all
    // but the "d". Limit 0 means no limit. Characters that don't fit the type are left out one by
    // one while the rest goes in, so "-12a3.4" gives "-1234"; the second "-" then comes at the end
    // and is refused.
    const Case cases[] = {
        {T::Standard, 5, {"ab你好cd"}, "ab你好c"},          {T::Standard, 0, {"a\nb\tc", "😀"}, "abc😀"},
        {T::IntegerNumber, 0, {"-12a3.4", "-"}, "-1234"},   {T::IntegerNumber, 3, {"99", "9", "9"}, "999"},
        {T::Alphanumeric, 0, {"ab_1 中c", "Z9"}, "ab1cZ9"},
    };
    // One click serves all the cases, since changing the type, the limit or the text leaves the
    // focus alone.
    click("name");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        field->contentType = c.type;
        field->characterLimit = c.limit;
        field->setText("");
        for (auto& t : c.typed) engine::input::typeText(t);
        EXPECT_EQ(field->text(), c.text);
    }
    // A minus sign only goes first.
    field->contentType = T::IntegerNumber;
    field->characterLimit = 0;
    // At caret 1 the minus would land between the digits and is refused; at 0 it goes in front.
    field->setText("12");
    field->setCaretPosition(1);
    engine::input::typeText("-");
    EXPECT_EQ(field->text(), "12");
    field->setCaretPosition(0);
    engine::input::typeText("-");
    EXPECT_EQ(field->text(), "-12");
    // Nothing goes in front of it; a digit typed there is left out.
    field->setCaretPosition(0);
    engine::input::typeText("5");
    EXPECT_EQ(field->text(), "-12");
    // setText filters too.
    form->find("id")->getComponent<InputField>()->setText("11010519491231002X-");
    EXPECT_EQ(form->find("id")->getComponent<InputField>()->text(), "11010519491231002X");
}

TEST_F(InputFieldTest, EditingHappensAtTheCaret) {
    click("name");
    // Lifts the template's limit of 8, so that only the caret decides where text goes.
    field->characterLimit = 0;
    engine::input::typeText("abcdef");
    struct Step {
        std::vector<Key> keys;
        std::string typed;
        std::string text;
        int caret;
    };
    // Each step starts from the text and caret the one before left behind, so the order matters.
    // Left and Backspace at the start, and Right and Delete at the end, do nothing: in the fifth
    // step only Delete has an effect and takes the "a" from "abdf".
    const Step steps[] = {
        {{Key::Home, Key::Right, Key::Right}, "X", "abXcdef", 3},
        {{Key::Backspace}, "", "abcdef", 2},
        {{Key::Delete}, "", "abdef", 2},
        {{Key::End, Key::Left, Key::Backspace}, "", "abdf", 3},
        {{Key::Home, Key::Left, Key::Backspace, Key::Delete}, "", "bdf", 0},
        {{Key::End, Key::Right, Key::Delete}, "城", "bdf城", 4},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.text);
        for (Key k : s.keys) engine::input::key(k);
        // The keys place the caret first, then the text goes in there and the caret moves past it.
        if (!s.typed.empty()) engine::input::typeText(s.typed);
        EXPECT_EQ(field->text(), s.text);
        EXPECT_EQ(field->caretPosition(), s.caret);
    }
    // Paste inserts the clipboard's text on one line.
    engine::clipboard::setText("Z\nY");
    // From the start, the two pasted characters go before "bdf城" and the caret stops after them at
    // 2; the line feed is dropped.
    engine::input::key(Key::Home);
    engine::input::key(Key::Paste);
    EXPECT_EQ(field->text(), "ZYbdf城");
    EXPECT_EQ(field->caretPosition(), 2);
    // Enter ends the edit.
    engine::input::key(Key::Enter);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"ZYbdf城"}));
}

TEST_F(InputFieldTest, AnInputMethodsCompositionShowsAtTheCaretUntilItIsCommitted) {
    click("name");
    engine::input::typeText("ab");
    engine::input::key(Key::Left);
    // Left put the caret between "a" and "b", so the composition is shown there. It is part of
    // shownText() and of the Text component but not yet of text().
    engine::input::compose("ni", 2);
    EXPECT_EQ(field->text(), "ab");
    EXPECT_EQ(field->shownText(), "anib");
    EXPECT_EQ(form->find("name/Text")->getComponent<Text>()->text(), "anib");
    // The template has no such object; the field itself supplies the underline below its text.
    GameObject* underline = form->find("name/Text/Composition");
    ASSERT_TRUE(underline);
    EXPECT_TRUE(underline->activeSelf());
    EXPECT_FLOAT_EQ(underline->transform().sizeDelta.x, 20);  // "ni": two half-size characters
    // Backspace belongs to the input method while it composes.
    engine::input::key(Key::Backspace);
    EXPECT_EQ(field->text(), "ab");
    // An empty composition cancels the first one. The second is ended by typeText(), which puts
    // the committed character in place of "ni" and clears the composition without another
    // compose() call.
    engine::input::compose("", 0);
    engine::input::compose("ni", 2);
    engine::input::typeText("你");
    EXPECT_EQ(field->text(), "a你b");
    EXPECT_EQ(field->composition(), "");
    EXPECT_FALSE(underline->activeSelf());
    // Composing, cancelling and the Backspace in between are not reported as changes; only the two
    // typed texts are.
    EXPECT_EQ(changes, (std::vector<std::string>{"ab", "a你b"}));  // "ab" typed at once
}

TEST_F(InputFieldTest, CallbacksOfAGoneOwnerAreNotCalledAndTheCaretBlinks) {
    auto token = std::make_shared<int>(0);
    int calls = 0;
    // The owner watches the token without keeping it alive, so resetting the only shared_ptr is
    // enough to silence the callback.
    field->setOnValueChanged(engine::Owner::token(token), [&](const std::string&) { ++calls; });
    click("name");
    engine::input::typeText("a");
    EXPECT_EQ(calls, 1);
    token.reset();
    engine::input::typeText("b");
    EXPECT_EQ(calls, 1);

    // Shown, hidden, shown again at 0.85 blinks per second.
    std::vector<bool> shown;
    // One blink lasts 1 / 0.85, about 1.18 seconds, with the caret shown for the first 0.59.
    // Sampling comes before advancing, so the samples fall at 0, 0.3, 0.6 and 0.9 seconds.
    for (int i = 0; i < 4; ++i) {
        shown.push_back(field->caret()->gameObject()->activeSelf());
        advance(0.3);
    }
    EXPECT_EQ(shown, (std::vector<bool>{true, true, false, false}));
    // The loop ended at 1.2 seconds, so this is 1.5, about 0.32 into the second blink and in its
    // shown half.
    advance(0.3);
    EXPECT_TRUE(field->caret()->gameObject()->activeSelf());
}
