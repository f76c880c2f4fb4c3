#pragma once
// A UI text: UTF-8 characters in a colour and a font size, laid out in lines inside the
// rectangle.
//
// Widths come from a measure function. The built-in one is an estimate (ASCII characters
// half the font size wide, every other character the full size); the drawing layer
// installs one that reads the real font. Lines break at '\n' and, when wrapping, before a
// word or a wide (CJK) character that would cross the right edge. A line is
// fontSize × lineSpacing high. With rich text on, the tags <color=…>, <size=…>, <b>, <i>
// and their closing forms take no room.
//
// The mesh is one quad per line, covering the line's box, in the graphic's colour.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Graphic.h"

namespace engine {
class ComponentRegistry;
}

namespace engine::ui {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};
enum class HorizontalOverflow { Wrap, Overflow };

class Text : public Graphic {
  public:
    const std::string& text() const { return text_; }
    void setText(std::string utf8);
    int fontSize() const { return fontSize_; }
    void setFontSize(int size);
    TextAnchor alignment() const { return alignment_; }
    void setAlignment(TextAnchor anchor);
    float lineSpacing() const { return lineSpacing_; }
    void setLineSpacing(float spacing);
    HorizontalOverflow horizontalOverflow() const { return overflow_; }
    void setHorizontalOverflow(HorizontalOverflow overflow);
    bool richText() const { return richText_; }
    void setRichText(bool on);

    struct Line {
        std::string text;  // visible characters, tags removed
        float width = 0;
    };
    // The text laid out in the current rectangle's width.
    std::vector<Line> lines() const;
    float lineHeight() const { return float(fontSize_) * lineSpacing_; }
    // The width of the widest line when nothing wraps.
    float preferredWidth() const;
    // The height the laid-out lines take: their count × lineHeight(); 0 for an empty text.
    float preferredHeight() const;
    // The text without rich-text tags (the text itself when rich text is off).
    std::string visibleText() const;

    using Measure = std::function<float(std::string_view utf8, int fontSize)>;
    // Installs the width measure for all texts; an empty function restores the estimate.
    static void setMeasure(Measure measure);
    static float measure(std::string_view utf8, int fontSize);

    std::string typeName() const override { return "Text"; }
    // Registers the type with its template fields.
    static void registerType(ComponentRegistry& registry);

  protected:
    void populateMesh(VertexList& out, const Rect& r) override;

  private:
    std::vector<Line> layout(float maxWidth) const;

    std::string text_;
    int fontSize_ = 14;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    float lineSpacing_ = 1;
    HorizontalOverflow overflow_ = HorizontalOverflow::Wrap;
    bool richText_ = true;
};

}  // namespace engine::ui
