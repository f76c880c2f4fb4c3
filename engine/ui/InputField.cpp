/*
 * Keeps one line of UTF-8 text and a caret counted in whole characters: an edit splits the text
 * into characters, changes it and joins it again. New characters pass filter() before they are
 * stored, whether they come from setText() or insert(). The focus is one weak pointer shared by
 * all fields, so focusing one field first ends the edit in another. refresh() brings the text,
 * placeholder, caret and underline in line with the state, and update() only blinks the caret.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/Clipboard.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"

namespace engine::ui {
namespace {

// The characters of a UTF-8 text (a malformed byte counts as one character of its own).
std::vector<std::string> characters(const std::string& s) {
    std::vector<std::string> out;
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = s[i];
        // The lead byte gives the length: 0xC3 starts two bytes, 0xE2 three. A stray continuation
        // byte gets 1.
        size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        // A sequence cut off by the end of the text, or lacking a continuation byte, falls back to
        // one byte, so the loop still moves on and no byte is lost.
        if (i + n > s.size()) n = 1;
        for (size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) n = 1;
        out.push_back(s.substr(i, n));
        i += n;
    }
    return out;
}

// Joins the characters in [from, to); a `to` past the end is cut to the end.
std::string join(const std::vector<std::string>& chars, size_t from, size_t to) {
    std::string out;
    for (size_t i = from; i < to && i < chars.size(); ++i) out += chars[i];
    return out;
}

// Weak, so the focus does not keep a field alive. The first call also registers, once, a hook that
// clears the focus when the engine resets.
std::weak_ptr<Component>& focus() {
    static std::weak_ptr<Component> f;
    static const bool hooked = [] {
        Engine::instance().onReset([] { f.reset(); });
        return true;
    }();
    (void)hooked;
    return f;
}

bool isAsciiDigit(const std::string& c) {
    return c.size() == 1 && c[0] >= '0' && c[0] <= '9';
}
bool isAsciiLetter(const std::string& c) {
    return c.size() == 1 && ((c[0] >= 'a' && c[0] <= 'z') || (c[0] >= 'A' && c[0] <= 'Z'));
}

}  // namespace

// A focused field that is destroyed or inactive counts as no focus. The cast holds because
// activate() is the only place that stores a pointer here.
InputField* InputField::focused() {
    auto f = focus().lock();
    if (!f || f->destroyed() || !f->isActiveAndEnabled()) return nullptr;
    return static_cast<InputField*>(f.get());
}

// Returns the characters of `utf8` that may go in at the caret, at most `room` of them. Dropped
// characters use up no room. It reads text_ and caret_ to judge a minus sign, so both must
// describe the text being inserted into. For integers, "12-3" into an empty field gives "123", and
// "3" typed in front of "-5" is dropped.
std::string InputField::filter(const std::string& utf8, int room) const {
    std::string out;
    int kept = 0;
    const bool startsWithMinus = !text_.empty() && text_[0] == '-';
    for (const std::string& c : characters(utf8)) {
        if (kept >= room) break;
        if (c.size() == 1 && static_cast<unsigned char>(c[0]) < 0x20) continue;  // one line, no controls
        bool ok = true;
        switch (contentType) {
            case ContentType::Standard:
                break;
            case ContentType::IntegerNumber:
                // A minus sign goes first only, and nothing goes in front of it.
                if (startsWithMinus && caret_ + kept == 0)
                    ok = false;
                else
                    ok = isAsciiDigit(c) || (c == "-" && caret_ == 0 && kept == 0 && !startsWithMinus);
                break;
            case ContentType::Alphanumeric:
                ok = isAsciiDigit(c) || isAsciiLetter(c);
                break;
        }
        if (!ok) continue;
        out += c;
        ++kept;
    }
    return out;
}

void InputField::setText(const std::string& utf8) {
    const std::string before = text_;
    // Cleared before filtering, since filter() judges against the current text: with "-5" still
    // there and the caret at its end, a new "-7" would lose its minus.
    text_.clear();
    caret_ = 0;
    text_ = filter(utf8, characterLimit > 0 ? characterLimit : INT_MAX);
    caret_ = int(characters(text_).size());
    composition_.clear();
    if (text_ != before) changed();
    refresh();
}

void InputField::setCaretPosition(int position) {
    caret_ = std::clamp(position, 0, int(characters(text_).size()));
    // Restarting the blink shows the caret at once in its new place.
    blinkStart_ = Engine::instance().time();
    refresh();
}

// With "abcd", the caret at 2 and "xy" being composed, this gives "abxycd".
std::string InputField::shownText() const {
    auto chars = characters(text_);
    return join(chars, 0, size_t(caret_)) + composition_ + join(chars, size_t(caret_), chars.size());
}

void InputField::setOnValueChanged(Owner owner, Callback fn) {
    onValueChanged_ = Owned<void(const std::string&)>(std::move(owner), std::move(fn));
}

void InputField::setOnEndEdit(Owner owner, Callback fn) {
    onEndEdit_ = Owned<void(const std::string&)>(std::move(owner), std::move(fn));
}

void InputField::activate() {
    if (isFocused() || !isActiveAndEnabled()) return;
    // The other field goes first because its deactivate() clears the shared focus and switches
    // text input off; both are set again below.
    if (InputField* other = focused()) other->deactivate();
    focus() = weak_from_this();
    blinkStart_ = Engine::instance().time();
    input::switchTextInput(true);
    refresh();
}

void InputField::deactivate() {
    // Makes a second call do nothing, so the end-edit callback runs once for each edit ended here.
    if (!isFocused()) return;
    // Cleared before refresh(), which then hides the caret and underline.
    focus().reset();
    composition_.clear();
    input::switchTextInput(false);
    refresh();
    const std::string text = text_;  // the callback may change the field
    onEndEdit_(text);
}

void InputField::changed() {
    // A copy, since the callback may call setText() and change text_ while it still reads its
    // argument.
    const std::string text = text_;
    onValueChanged_(text);
}

// Ends any composition and puts the allowed part of the text at the caret. With a limit of 5,
// "abc" and the caret at 1, inserting "wxyz" keeps "wx": the text becomes "awxbc" and the caret 3.
void InputField::insert(const std::string& utf8) {
    composition_.clear();
    auto chars = characters(text_);
    const int room = characterLimit > 0 ? std::max(0, characterLimit - int(chars.size())) : INT_MAX;
    const std::string add = filter(utf8, room);
    blinkStart_ = Engine::instance().time();
    if (add.empty()) return refresh();
    text_ = join(chars, 0, size_t(caret_)) + add + join(chars, size_t(caret_), chars.size());
    caret_ += int(characters(add).size());
    // The display is updated before the callback, which may change the field again.
    refresh();
    changed();
}

// The composition stays apart from text_, so it calls no value-changed callback and is not
// filtered. `cursor` counts characters within it.
void InputField::setComposition(const std::string& utf8, int cursor) {
    composition_ = utf8;
    compositionCursor_ = std::clamp(cursor, 0, int(characters(utf8).size()));
    blinkStart_ = Engine::instance().time();
    refresh();
}

void InputField::press(input::Key key) {
    // Erasing from this list removes whole characters, however many bytes each has.
    auto chars = characters(text_);
    const int n = int(chars.size());
    const std::string before = text_;
    blinkStart_ = Engine::instance().time();
    switch (key) {
        case input::Key::Backspace:
            if (!composition_.empty() || caret_ == 0) break;  // the input method edits its own text
            chars.erase(chars.begin() + (caret_ - 1));
            --caret_;
            break;
        case input::Key::Delete:
            if (!composition_.empty() || caret_ >= n) break;
            chars.erase(chars.begin() + caret_);
            break;
        case input::Key::Left:
            caret_ = std::max(0, caret_ - 1);
            break;
        case input::Key::Right:
            caret_ = std::min(n, caret_ + 1);
            break;
        case input::Key::Home:
            caret_ = 0;
            break;
        case input::Key::End:
            caret_ = n;
            break;
        case input::Key::Paste:
            // Paste and Enter return here, as insert() and deactivate() do their own refresh and
            // callbacks.
            return insert(clipboard::text());
        case input::Key::Enter:
            return deactivate();
    }
    text_ = join(chars, 0, chars.size());
    refresh();
    // Moving the caret leaves the text equal, so only a real removal reports a change.
    if (text_ != before) changed();
}

void InputField::onPointerClick(const PointerEvent&) {
    activate();
}

void InputField::awake() {
    Text* text = textComponent.get();
    if (!text) return refresh();
    // The caret and the composition's underline: thin images over the text, not hit.
    auto make = [&](const char* name, Ref<Image>& slot) {
        // A slot that is already filled is kept, so waking again makes no second image.
        if (slot) return;
        auto o = GameObject::create(name, text->gameObject());
        // Anchored to the text's lower-left corner, from which refresh() measures its positions.
        o->transform().anchorMin = o->transform().anchorMax = {0, 0};
        auto image = o->addComponent<Image>();
        image->setRaycastTarget(false);
        o->setActive(false);
        slot = image;
    };
    make("Caret", caretImage_);
    make("Composition", underline_);
    refresh();
}

void InputField::refresh() {
    Text* text = textComponent.get();
    if (text) text->setText(shownText());
    // Text and placeholder are updated even when the caret images do not exist; the rest needs all
    // three.
    if (Graphic* p = placeholder.get()) p->setEnabled(text_.empty() && composition_.empty());
    Image* caret = caretImage_.get();
    Image* underline = underline_.get();
    if (!text || !caret || !underline) return;
    const bool focusedNow = isFocused();
    // Where the caret goes: after the text before it and the composition up to its cursor.
    auto chars = characters(text_);
    const std::string beforeCaret = join(chars, 0, size_t(caret_));
    auto compChars = characters(composition_);
    const int size = text->fontSize();
    const float lineW = Text::measure(shownText(), size);
    const Rect r = text->gameObject()->rect();
    // The alignment is a 3 by 3 grid counted row by row from the top left: 5 is row 1, column 2,
    // the middle right.
    const int a = int(text->alignment()), row = a / 3, col = a % 3;
    const float lineH = text->lineHeight();
    // The line's left edge. In a rectangle 200 wide, a line of 80 starts at 0, 60 or 120. The
    // composition is part of the measured line, so centred or right-aligned text shifts while
    // composing.
    const float x0 = col == 0 ? 0 : col == 1 ? (r.width - lineW) / 2 : r.width - lineW;
    const float yMid = row == 0 ? r.height - lineH / 2 : row == 1 ? r.height / 2 : lineH / 2;
    const float caretX =
        x0 + Text::measure(beforeCaret + join(compChars, 0, size_t(compositionCursor_)), size);
    Transform& ct = caret->transform();
    ct.anchoredPosition = {caretX, yMid};
    ct.sizeDelta = {caretWidth, lineH};
    // caretColor and caretWidth are plain fields, so a change to them shows at the next refresh.
    caret->setColor(caretColor);
    caret->gameObject()->setActive(focusedNow);

    const bool composing = focusedNow && !composition_.empty();
    underline->gameObject()->setActive(composing);
    if (composing) {
        const float from = x0 + Text::measure(beforeCaret, size);
        const float width = Text::measure(composition_, size);
        Transform& ut = underline->transform();
        // Placed by its middle, 2 above the bottom of the line.
        ut.anchoredPosition = {from + width / 2, yMid - lineH / 2 + 2};
        ut.sizeDelta = {width, 2};
        underline->setColor(text->color());
    }
}

void InputField::update() {
    Image* caret = caretImage_.get();
    if (!caret) return;
    const bool focusedNow = isFocused();
    bool shown = focusedNow;
    if (focusedNow && caretBlinkRate > 0) {
        const double phase = (Engine::instance().time() - blinkStart_) * caretBlinkRate;
        // Shown in the first half of each blink: at 0.85 per second, 2 seconds after the start the
        // phase is 1.7, so the caret is hidden.
        shown = phase - std::floor(phase) < 0.5;
    }
    if (caret->gameObject()->activeSelf() != shown) caret->gameObject()->setActive(shown);
}

void InputField::onDisable() {
    deactivate();
}

void InputField::onDestroy() {
    // Compares the stored pointer itself, because focused() returns null for a destroyed field.
    // The end-edit callback is not called on this path.
    if (focus().lock().get() == this) {
        focus().reset();
        input::switchTextInput(false);
    }
}

namespace {

const std::array<std::pair<const char*, InputField::ContentType>, 3> kContentTypes{
    {{"Standard", InputField::ContentType::Standard},
     {"IntegerNumber", InputField::ContentType::IntegerNumber},
     {"Alphanumeric", InputField::ContentType::Alphanumeric}}};

}  // namespace

// "text" goes through setText(), so it is filtered and can report a change; the plain fields are
// stored as given. An unknown content type name keeps the current one.
void InputField::registerType(ComponentRegistry& r) {
    r.add<InputField>("InputField")
        .field("textComponent", &InputField::textComponent)
        .field("placeholder", &InputField::placeholder)
        .property<std::string>("text", [](InputField& f, const std::string& t) { f.setText(t); })
        .field("characterLimit", &InputField::characterLimit)
        .property<std::string>("contentType",
                               [](InputField& f, const std::string& name) {
                                   if (auto t = namedValue(kContentTypes, name, "content type"))
                                       f.contentType = *t;
                               })
        .field("caretColor", &InputField::caretColor)
        .field("caretWidth", &InputField::caretWidth)
        .field("caretBlinkRate", &InputField::caretBlinkRate);
}

}  // namespace engine::ui
