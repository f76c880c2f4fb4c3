/*
 * Writes log lines to stderr and to the registered sinks, after escaping what could disturb a
 * terminal or split a line. info(), error() and colored() pass their text through printable() and
 * then to emit(), which does the output. The sink list is shared between threads under one mutex.
 * Capture is a sink with an owner: it registers itself when built, collects lines, and unregisters
 * when destroyed.
 */
#include "engine/Log.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <iostream>

#include "engine/Utf8.h"

namespace engine::log {
namespace {

// A newline is not plain, so a message that contains one stays on one line of the log, with \x0a
// in its place.
bool isPlainAscii(uint8_t c) {
    return (c >= 0x20 && c < 0x7F) || c == '\t';
}

// The length of the valid UTF-8 sequence of two or more bytes at text[pos], or 0.
size_t sequenceLength(std::string_view text, size_t pos) {
    const Utf8Step step = utf8Step(text, pos);
    return step.valid && step.length >= 2 ? step.length : 0;
}

// Writes a byte as two hex digits, high half first: 0x1B becomes \x1b.
void appendEscape(std::string& out, uint8_t byte) {
    static const char* digits = "0123456789abcdef";
    out += "\\x";
    out += digits[byte >> 4];
    out += digits[byte & 15];
}

// Built on first use, like the list below, so logging works from the constructors of other static
// objects too.
std::mutex& sinksMutex() {
    static std::mutex m;
    return m;
}
std::vector<std::shared_ptr<Sink>>& sinks() {
    static std::vector<std::shared_ptr<Sink>> s;
    return s;
}
std::atomic<bool> stderrEnabled{true};

// `text` is printable already.
void emit(Level level, std::string_view text) {
    // The sinks are called from a copy with no lock held, so a sink may add or remove sinks from
    // write(). The shared pointers keep a sink alive through a write even if it is removed
    // meanwhile.
    std::vector<std::shared_ptr<Sink>> copy;
    {
        std::lock_guard lock(sinksMutex());
        copy = sinks();
    }
    if (stderrEnabled) {
        // Keeps the pieces of one line together when several threads log at once.
        static std::mutex ioMutex;
        std::lock_guard lock(ioMutex);
        std::cerr << (level == Level::Error ? "[error] " : "[info] ") << text << '\n';
    }
    for (auto& s : copy) s->write(level, text);
}

}  // namespace

// Copies runs of good text in one go and escapes the bytes between them. For "a", newline, "b",
// the newline at index 1 makes it append "a" and \x0a and set copied to 2; the last append adds
// "b".
std::string printable(std::string_view text) {
    std::string out;
    size_t copied = 0;  // text before this is in `out` already
    for (size_t i = 0; i < text.size();) {
        const uint8_t c = uint8_t(text[i]);
        if (isPlainAscii(c)) {
            ++i;
            continue;
        }
        // U+0080-U+009F, written C2 80-C2 9F, are the C1 controls (CSI among them).
        const size_t length = c < 0x80 ? 0 : sequenceLength(text, i);
        // Reading text[i + 1] is within bounds because a nonzero length means at least two bytes.
        // The pair C2 85 fails this test and comes out as \xc2\x85, while C2 A9 is kept.
        if (length > 0 && !(c == 0xC2 && uint8_t(text[i + 1]) < 0xA0)) {
            i += length;
            continue;
        }
        if (out.empty()) out.reserve(text.size() + 16);
        out.append(text.substr(copied, i - copied));
        // A C1 control's two bytes are both escaped; an invalid byte alone, and what
        // follows it is read afresh.
        const size_t escaped = length > 0 ? length : 1;
        for (size_t k = 0; k < escaped; ++k) appendEscape(out, uint8_t(text[i + k]));
        i += escaped;
        copied = i;
    }
    // Each escape leaves copied at 1 or more, so zero means that nothing was escaped and the text
    // can be returned as it came.
    if (copied == 0) return std::string(text);
    out.append(text.substr(copied));
    return out;
}

void info(std::string_view text) {
    emit(Level::Info, printable(text));
}
void error(std::string_view text) {
    emit(Level::Error, printable(text));
}
void colored(std::string_view color, std::string_view text) {
    // The tag is the log's own; only what the caller passed is made printable.
    std::string line = "<color=";
    line += printable(color);
    line += ">";
    line += printable(text);
    line += "</color>";
    emit(Level::Info, line);
}

void addSink(std::shared_ptr<Sink> sink) {
    std::lock_guard lock(sinksMutex());
    sinks().push_back(std::move(sink));
}
// A write already under way on another thread may still reach the sink after this returns, since
// emit() works from its own copy of the list.
void removeSink(const std::shared_ptr<Sink>& sink) {
    std::lock_guard lock(sinksMutex());
    auto& s = sinks();
    s.erase(std::remove(s.begin(), s.end(), sink), s.end());
}
void setStderrEnabled(bool enabled) {
    stderrEnabled = enabled;
}

// Has its own mutex because emit() may call write() from several threads at once, while the owner
// reads or clears the lines.
class Capture::CaptureSink : public Sink {
  public:
    void write(Level level, std::string_view text) override {
        std::lock_guard lock(mutex);
        lines.push_back({level, std::string(text)});
    }
    mutable std::mutex mutex;
    std::vector<Line> lines;
};

Capture::Capture() : sink_(std::make_shared<CaptureSink>()) {
    addSink(sink_);
}
Capture::~Capture() {
    removeSink(sink_);
}

// Returns a copy taken under the lock; the searches below work on such a snapshot, so lines logged
// during a search are not seen by it.
std::vector<Capture::Line> Capture::lines() const {
    std::lock_guard lock(sink_->mutex);
    return sink_->lines;
}
std::string Capture::all() const {
    std::string out;
    for (auto& l : lines()) {
        out += l.text;
        out += '\n';
    }
    return out;
}
bool Capture::contains(std::string_view fragment) const {
    return count(fragment) > 0;
}
bool Capture::containsError(std::string_view fragment) const {
    for (auto& l : lines())
        if (l.level == Level::Error && l.text.find(fragment) != std::string::npos) return true;
    return false;
}
// Counts lines, not occurrences: a line that holds the fragment twice adds one. An empty fragment
// matches every line.
size_t Capture::count(std::string_view fragment) const {
    size_t n = 0;
    for (auto& l : lines())
        if (l.text.find(fragment) != std::string::npos) ++n;
    return n;
}
void Capture::clear() {
    std::lock_guard lock(sink_->mutex);
    sink_->lines.clear();
}

}  // namespace engine::log
