// The log takes outside text (server replies, request targets) and must still write one line
// per call, with nothing that a terminal would take as a command.
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "PrintableText.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace {

using namespace std::string_literals;
using engine::log::Level;

// What the standard-error sink writes while it is alive.
class StderrText {
  public:
    // Redirects std::cerr into text_ and remembers the old buffer. text_ is declared before saved_
    // and so is constructed first; in the other order this initializer would use a stream that
    // does not exist yet.
    StderrText() : saved_(std::cerr.rdbuf(text_.rdbuf())) {}
    // Must run before text_ goes away, or std::cerr would go on writing into a destroyed buffer.
    ~StderrText() { std::cerr.rdbuf(saved_); }
    std::string str() const { return text_.str(); }

  private:
    std::ostringstream text_;
    std::streambuf* saved_;
};

struct Hostile {
    const char* what;
    // A std::string and not a C string, so that the case with a NUL inside keeps what follows it.
    std::string in;
    std::string out;  // as every sink gets it
};

// Each refused byte becomes a backslash, x and two lowercase hex digits, so a newline turns into
// \x0a. The CSI case splits its literal because a hex escape takes all hex digits that follow:
// without the split, "31" would become part of \x9b.
const Hostile kHostile[] = {
    {"a forged line", "reply\n[error] forged line", "reply\\x0a[error] forged line"},
    {"a carriage return over the line", "ok\r[info] all well", "ok\\x0d[info] all well"},
    {"a terminal title", "\x1b]0;owned\x07 body", "\\x1b]0;owned\\x07 body"},
    {"a colour", "\x1b[31mred\x1b[0m", "\\x1b[31mred\\x1b[0m"},
    {"NUL and DEL", "a\0b\x7f"s, "a\\x00b\\x7f"},
    {"bytes that are no UTF-8", "\xff\xfe x \x80", "\\xff\\xfe x \\x80"},
    {"a C1 control sequence (CSI)",
     "\xc2\x9b"
     "31m",
     "\\xc2\\x9b31m"},
    {"an overlong slash and a surrogate", "\xc0\xaf \xed\xa0\x80", "\\xc0\\xaf \\xed\\xa0\\x80"},
    {"a character cut at the end", "玩\xe5\xae", "玩\\xe5\\xae"},
    {"a lead byte before a character", "\xe5玩", "\\xe5玩"},
    {"beyond U+10FFFF", "\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
};

}  // namespace

TEST(Log, HostileTextIsWrittenAsOnePrintableLineToEverySink) {
    for (const Hostile& c : kHostile) {
        SCOPED_TRACE(c.what);
        // Both captures live for one pass of the loop, so each case starts with empty output.
        engine::log::Capture log;
        StderrText err;
        engine::log::error(c.in);
        engine::log::info(c.in);

        const auto lines = log.lines();
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0].level, Level::Error);
        EXPECT_EQ(lines[0].text, c.out);
        EXPECT_EQ(lines[1].text, c.out);
        EXPECT_TRUE(isOnePrintableLine(lines[0].text)) << lines[0].text;
        // The captured lines hold the bare text, while standard error adds the level tag and ends
        // each call with one newline.
        EXPECT_EQ(err.str(), "[error] " + c.out + "\n[info] " + c.out + "\n");
        for (const auto& line : splitLines(err.str())) EXPECT_TRUE(isOnePrintableLine(line)) << line;
    }
}

// A tab is kept although it is a control character, and so is a backslash: text that already reads
// \x41 comes out unchanged. The no-break space, C2 A0, lies just past the C1 controls, which end
// at C2 9F.
TEST(Log, PrintableTextIsKeptAsItIs) {
    for (const std::string text :
         {"plain ASCII, ~ and \\x41", "a\ttab", "玩家7 热更启动成功! é ✓ 🎰", "\xc2\xa0nbsp", ""}) {
        engine::log::Capture log;
        engine::log::info(text);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].text, text);
        EXPECT_EQ(engine::log::printable(text), text);
    }
}

TEST(Log, AColouredLineKeepsItsTagAndEscapesItsText) {
    engine::log::Capture log;
    StderrText err;
    engine::log::colored("red", "主工程代码启动!");
    // Only the text between the tags is escaped; the tags come from the logger and stay whole.
    engine::log::colored("red", "start\n\x1b[2J");
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[0].text, "<color=red>主工程代码启动!</color>");
    EXPECT_EQ(log.lines()[1].text, "<color=red>start\\x0a\\x1b[2J</color>");
    EXPECT_EQ(err.str(),
              "[info] <color=red>主工程代码启动!</color>\n[info] <color=red>start\\x0a\\x1b[2J</color>\n");
}

TEST(Log, AnExceptionCaughtByTheLoopIsOneLineNamingItsContext) {
    const struct {
        const char* what;
        std::function<void()> fn;
        std::string line;
    } cases[] = {
        {"a standard exception", [] { throw std::runtime_error("boom"); }, "exception in frame hook: boom"},
        {"its text from outside", [] { throw std::runtime_error("bad\n[info] fine"); },
         "exception in frame hook: bad\\x0a[info] fine"},
        {"anything else thrown", [] { throw 42; }, "exception in frame hook"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::log::Capture log;
        // If guarded let the exception through, the test would end here and the remaining cases
        // would not run.
        engine::Engine::guarded("frame hook", c.fn);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].level, Level::Error);
        EXPECT_EQ(log.lines()[0].text, c.line);
    }
}
