#pragma once
// A one-line text input: a click focuses it; typing (engine/Input.h: typed text, an input
// method's composition, the editing keys) edits its text at the caret.
//
// `textComponent` shows the text (and, while an input method composes, the composition at
// the caret, underlined); `placeholder` shows while the text is empty and nothing is being
// composed. The caret is a thin image over the text, blinking while the field has the
// focus. Its text keeps at most `characterLimit` characters (0: no limit) of the kind that
// `contentType` lets in: any text, integer digits (a minus sign only first), or ASCII
// letters and digits; other characters are dropped as they come.
//
// Keys: Backspace and Delete remove the character before or after the caret, Left and Right
// move it, Home and End put it at either end, Paste inserts the clipboard's text, Enter ends
// the edit. A press anywhere else ends it too. A change of the text calls the value-changed
// callback with the new text; the end of an edit calls the end-edit callback. Both are tied
// to an owner given with them.
#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Math.h"
#include "engine/Owner.h"
#include "engine/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Text.h"

namespace engine {
class ComponentRegistry;
}

namespace engine::ui {

class InputField : public Component, public PointerClickHandler {
  public:
    enum class ContentType { Standard, IntegerNumber, Alphanumeric };
    using Callback = std::function<void(const std::string& text)>;

    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    int characterLimit = 0;
    ContentType contentType = ContentType::Standard;
    Color caretColor{0.2f, 0.2f, 0.2f, 1};
    float caretWidth = 3;
    float caretBlinkRate = 0.85f;  // blinks per second; 0: always shown

    const std::string& text() const { return text_; }
    // Sets the text (filtered and cut to the limit) and puts the caret at its end.
    void setText(const std::string& utf8);
    // The caret, in characters from the start.
    int caretPosition() const { return caret_; }
    void setCaretPosition(int position);
    const std::string& composition() const { return composition_; }
    // What the text component shows: the text with the composition at the caret.
    std::string shownText() const;

    void setOnValueChanged(Owner owner, Callback fn);
    void setOnEndEdit(Owner owner, Callback fn);

    bool isFocused() const { return focused() == this; }
    void activate();
    void deactivate();
    // The field that has the focus, or null.
    static InputField* focused();

    // Editing, as engine/Input.h hands it on.
    void insert(const std::string& utf8);
    void setComposition(const std::string& utf8, int cursor);
    void press(input::Key key);

    // The caret's image (made when the field wakes), for tests and drawing.
    Image* caret() const { return caretImage_.get(); }
    // The composition's underline (made when the field wakes).
    Image* compositionUnderline() const { return underline_.get(); }

    void onPointerClick(const PointerEvent& event) override;
    void awake() override;
    void update() override;
    void onDisable() override;
    void onDestroy() override;
    std::string typeName() const override { return "InputField"; }
    // Registers the type with its template fields.
    static void registerType(ComponentRegistry& registry);

  private:
    std::string filter(const std::string& utf8, int room) const;
    void changed();
    void refresh();

    std::string text_;
    int caret_ = 0;  // characters
    std::string composition_;
    int compositionCursor_ = 0;
    double blinkStart_ = 0;
    Owned<void(const std::string&)> onValueChanged_, onEndEdit_;
    Ref<Image> caretImage_;
    Ref<Image> underline_;
};

}  // namespace engine::ui
