#pragma once
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine::log {

enum class Level { Info, Error };

// Log texts often carry outside bytes (server replies, request targets), so every text is
// made printable before any sink sees it: one call writes exactly one line, and nothing
// reaches a terminal as a command. Each byte that is a control character other than tab
// (00-1F, 7F, and the C1 controls U+0080-U+009F), or that is no part of valid UTF-8, is
// written as "\xNN", two lower-case hexadecimal digits: a newline is "\x0a", ESC is
// "\x1b", NUL is "\x00", a lone 0xFF is "\xff". Everything else, backslashes included, is
// kept as it is, so the escapes are for reading, not for decoding back.
std::string printable(std::string_view text);

// A destination for log lines: `text` is one line of printable text, without its newline.
// Sinks may be called from any thread.
class Sink {
  public:
    virtual ~Sink() = default;
    virtual void write(Level level, std::string_view text) = 0;
};

void info(std::string_view text);
void error(std::string_view text);
// A line with a colour name ("red", "#00ff00", ...), written as a rich-text colour tag
// around the printable text.
void colored(std::string_view color, std::string_view text);

void addSink(std::shared_ptr<Sink> sink);
void removeSink(const std::shared_ptr<Sink>& sink);
// The standard-error sink is on by default; tests may silence it.
void setStderrEnabled(bool enabled);

// Collects every line written while it is alive; for tests.
class Capture {
  public:
    struct Line {
        Level level;
        std::string text;
    };
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    std::vector<Line> lines() const;
    std::string all() const;  // every line, newline-separated
    bool contains(std::string_view fragment) const;
    bool containsError(std::string_view fragment) const;
    size_t count(std::string_view fragment) const;
    void clear();

  private:
    class CaptureSink;
    std::shared_ptr<CaptureSink> sink_;
};

}  // namespace engine::log
