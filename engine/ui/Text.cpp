/*
 * Splits UTF-8 text into lines and turns each line into a quad. visibleText drops the recognised
 * tags, tokens cuts the rest into breakable pieces, and layout joins them into lines by measured
 * width; the preferred sizes and populateMesh build on that. Widths come from one measuring
 * function shared by all Text objects, or from a rough estimate while none is set. The property
 * setters mark the vertices dirty only on a real change, and lines are laid out anew on each
 * request.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <array>

#include "engine/ComponentRegistry.h"

namespace engine::ui {
namespace {

// Byte length of the UTF-8 sequence starting at s[i]; 1 for a stray byte.
size_t sequenceLength(std::string_view s, size_t i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits give the length: 0xC3 >> 5 is 6, so two bytes. A sequence cut
    // short or with a bad continuation byte counts as one byte, so callers still advance.
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    if (i + n > s.size()) return 1;
    for (size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 1;
    return n;
}

char32_t decodeAt(std::string_view s, size_t i, size_t n) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (n == 1) return c < 0x80 ? c : 0xFFFD;
    // Keeps the lead byte's payload bits; n must come from sequenceLength. For E4 B8 AD the mask
    // is 0x0F, leaving 4, and the two continuation bytes make it 0x4E2D.
    char32_t cp = c & (0xFF >> (n + 1));
    for (size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    return cp;
}

bool isWide(char32_t cp) {
    // Covers CJK and everything above it, including emoji and the 0xFFFD that stands for a stray
    // byte, so each of these becomes a piece of its own.
    return cp >= 0x2E80;
}

float estimate(std::string_view s, int fontSize) {
    float w = 0;
    for (size_t i = 0; i < s.size();) {
        size_t n = sequenceLength(s, i);
        char32_t cp = decodeAt(s, i, n);
        // At size 20, two ASCII letters and one Chinese character come to 10 + 10 + 20 = 40.
        w += cp < 0x80 ? fontSize * 0.5f : float(fontSize);
        i += n;
    }
    return w;
}

Text::Measure& measureRef() {
    // Built on first use, so a measure can be set even during static initialisation.
    static Text::Measure m;
    return m;
}

// Length of a recognised rich-text tag starting at s[i], else 0.
size_t tagLength(std::string_view s, size_t i) {
    if (s[i] != '<') return 0;
    size_t close = s.find('>', i);
    if (close == std::string_view::npos) return 0;
    std::string_view body = s.substr(i + 1, close - i - 1);
    if (!body.empty() && body[0] == '/') body.remove_prefix(1);
    std::string_view name = body.substr(0, body.find('='));
    bool hasValue = body.find('=') != std::string_view::npos;
    // These take no value, so "<b=1>" stays visible as text. Opening and closing tags are not
    // paired: a lone "</b>" is dropped as well.
    if (name == "b" || name == "i") return hasValue ? 0 : close - i + 1;
    if (name == "color" || name == "size") return close - i + 1;
    return 0;
}

// Pieces that a line may break between: runs of ordinary characters, single spaces, single
// wide characters and line feeds.
std::vector<std::string> tokens(std::string_view s) {
    std::vector<std::string> out;
    std::string word;
    auto flush = [&] {
        // Cleared after the move because a moved-from string has no specified content.
        if (!word.empty()) out.push_back(std::move(word)), word.clear();
    };
    for (size_t i = 0; i < s.size();) {
        size_t n = sequenceLength(s, i);
        char32_t cp = decodeAt(s, i, n);
        std::string piece(s.substr(i, n));
        if (cp == '\n' || cp == ' ' || isWide(cp)) {
            flush();
            out.push_back(piece);
        } else {
            word += piece;
        }
        i += n;
    }
    flush();
    return out;
}

std::string rtrimSpaces(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

}  // namespace

void Text::setMeasure(Measure measure) {
    // Takes effect for every Text at once but marks none of them dirty; an empty function brings
    // the estimate back.
    measureRef() = std::move(measure);
}

float Text::measure(std::string_view utf8, int fontSize) {
    auto& m = measureRef();
    return m ? m(utf8, fontSize) : estimate(utf8, fontSize);
}

void Text::setText(std::string utf8) {
    if (utf8 == text_) return;
    text_ = std::move(utf8);
    setVerticesDirty();
}

void Text::setFontSize(int size) {
    size = std::max(0, size);
    if (size == fontSize_) return;
    fontSize_ = size;
    setVerticesDirty();
}

void Text::setAlignment(TextAnchor anchor) {
    if (anchor == alignment_) return;
    alignment_ = anchor;
    setVerticesDirty();
}

void Text::setLineSpacing(float spacing) {
    if (spacing == lineSpacing_) return;
    lineSpacing_ = spacing;
    setVerticesDirty();
}

void Text::setHorizontalOverflow(HorizontalOverflow overflow) {
    if (overflow == overflow_) return;
    overflow_ = overflow;
    setVerticesDirty();
}

void Text::setRichText(bool on) {
    if (on == richText_) return;
    richText_ = on;
    setVerticesDirty();
}

std::string Text::visibleText() const {
    if (!richText_) return text_;
    std::string out;
    std::string_view s = text_;
    for (size_t i = 0; i < s.size();) {
        if (size_t t = tagLength(s, i)) {
            i += t;
            continue;
        }
        // Copying byte by byte keeps characters whole, since '<' never occurs inside a multi-byte
        // UTF-8 sequence.
        out += s[i++];
    }
    return out;
}

std::vector<Text::Line> Text::layout(float maxWidth) const {
    std::vector<Line> out;
    std::string visible = visibleText();
    // Empty text has no lines at all, whereas a single line feed gives two empty ones.
    if (visible.empty()) return out;
    // A width of 0 or less turns wrapping off; preferredWidth relies on this.
    bool wrap = overflow_ == HorizontalOverflow::Wrap && maxWidth > 0;
    std::string cur;
    auto finish = [&] {
        std::string t = rtrimSpaces(cur);
        out.push_back({t, measure(t, fontSize_)});
        cur.clear();
    };
    bool wrapped = false;  // the current line began at a wrap, so its leading spaces go
    for (auto& tok : tokens(visible)) {
        if (tok == "\n") {
            finish();
            wrapped = false;
            continue;
        }
        if (!wrap) {
            cur += tok;
            continue;
        }
        // Spaces that open the text or follow a line feed are kept.
        if (tok == " " && cur.empty() && wrapped) continue;
        std::string candidate = cur + tok;
        // An empty line takes any piece, even one too wide, and leaves the cutting to the loop
        // below. With the estimate at size 20 and width 40, "ab cd" would measure 50, so "ab" is
        // finished and "cd" starts the next line.
        if (cur.empty() || measure(rtrimSpaces(candidate), fontSize_) <= maxWidth) {
            cur = std::move(candidate);
        } else {
            finish();
            wrapped = true;
            if (tok != " ") cur = tok;
        }
        // A single piece wider than the line is cut between characters.
        while (measure(cur, fontSize_) > maxWidth && cur.size() > 1) {
            std::string head;
            size_t i = 0;
            while (i < cur.size()) {
                size_t n = sequenceLength(cur, i);
                // The head takes at least one character however narrow the line is, so every cut
                // makes progress. With the estimate at size 20 and width 30, "abcdefgh" gives
                // "abc" and "def", and "gh" stays as the current line.
                if (!head.empty() && measure(head + cur.substr(i, n), fontSize_) > maxWidth) break;
                head += cur.substr(i, n);
                i += n;
            }
            // The head holds all that is left, a single character too wide for the line; it stays
            // in cur, as cutting again would never end.
            if (i >= cur.size()) break;
            out.push_back({head, measure(head, fontSize_)});
            cur = cur.substr(i);
            wrapped = true;
        }
    }
    finish();
    return out;
}

std::vector<Text::Line> Text::lines() const {
    // Without a game object the width is 0, so the text is not wrapped.
    float width = gameObject() ? gameObject()->rect().width : 0;
    return layout(width);
}

float Text::preferredWidth() const {
    float w = 0;
    for (auto& l : layout(0)) w = std::max(w, l.width);
    return w;
}

float Text::preferredHeight() const {
    // Depends on the object's current width through lines(), so the width has to be settled before
    // the height is asked for.
    return float(lines().size()) * lineHeight();
}

void Text::populateMesh(VertexList& out, const Rect& r) {
    auto ls = lines();
    if (ls.empty()) return;
    int a = static_cast<int>(alignment_);
    // Relies on the anchors being numbered row by row from 0, three to a row: 5 gives row 1 and
    // column 2, middle right.
    int row = a / 3, col = a % 3;
    float h = lineHeight();
    float blockHeight = float(ls.size()) * h;
    // The block's upper edge, with y pointing up. Two lines of height 20 centred in a rectangle
    // from 0 to 100 start at 70 and end at 30; a block taller than the rectangle sticks out rather
    // than being cut.
    float top = row == 0 ? r.y + r.height : row == 1 ? r.y + (r.height + blockHeight) / 2 : r.y + blockHeight;
    Color32 c = toColor32(color());
    for (size_t i = 0; i < ls.size(); ++i) {
        float w = ls[i].width;
        float x0 = col == 0 ? r.x : col == 1 ? r.x + (r.width - w) / 2 : r.x + r.width - w;
        float y1 = top - float(i) * h;
        addQuad(out, x0, y1 - h, x0 + w, y1, c);
    }
}

namespace {

const std::array<std::pair<const char*, TextAnchor>, 9> kAnchors{{{"UpperLeft", TextAnchor::UpperLeft},
                                                                  {"UpperCenter", TextAnchor::UpperCenter},
                                                                  {"UpperRight", TextAnchor::UpperRight},
                                                                  {"MiddleLeft", TextAnchor::MiddleLeft},
                                                                  {"MiddleCenter", TextAnchor::MiddleCenter},
                                                                  {"MiddleRight", TextAnchor::MiddleRight},
                                                                  {"LowerLeft", TextAnchor::LowerLeft},
                                                                  {"LowerCenter", TextAnchor::LowerCenter},
                                                                  {"LowerRight", TextAnchor::LowerRight}}};
const std::array<std::pair<const char*, HorizontalOverflow>, 2> kOverflows{
    {{"Wrap", HorizontalOverflow::Wrap}, {"Overflow", HorizontalOverflow::Overflow}}};

}  // namespace

// Values go through the setters, so a loaded font size is clamped and changes mark the vertices
// dirty.
void Text::registerType(ComponentRegistry& r) {
    r.add<Text>("Text")
        .property<std::string>("text", [](Text& t, const std::string& s) { t.setText(s); })
        .property<int>("fontSize", [](Text& t, const int& s) { t.setFontSize(s); })
        .property<Color>("color", [](Text& t, const Color& c) { t.setColor(c); })
        .property<std::string>("material", [](Text& t, const std::string& s) { t.setMaterialByShader(s); })
        .property<bool>("raycastTarget", [](Text& t, const bool& b) { t.setRaycastTarget(b); })
        .property<std::string>("alignment",
                               [](Text& t, const std::string& s) {
                                   // A name that yields no value leaves the current alignment as
                                   // it is.
                                   if (auto a = namedValue(kAnchors, s, "text alignment")) t.setAlignment(*a);
                               })
        .property<float>("lineSpacing", [](Text& t, const float& f) { t.setLineSpacing(f); })
        .property<std::string>("horizontalOverflow",
                               [](Text& t, const std::string& s) {
                                   if (auto o = namedValue(kOverflows, s, "overflow"))
                                       t.setHorizontalOverflow(*o);
                               })
        .property<bool>("richText", [](Text& t, const bool& b) { t.setRichText(b); });
}

}  // namespace engine::ui
