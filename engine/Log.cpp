#include "engine/Log.h"

#include <algorithm>
#include <atomic>
#include <iostream>
#include <regex>

namespace engine::log {
namespace {

std::mutex& sinksMutex() {
    static std::mutex m;
    return m;
}
std::vector<std::shared_ptr<Sink>>& sinks() {
    static std::vector<std::shared_ptr<Sink>> s;
    return s;
}
std::atomic<bool> stderrEnabled{true};

void emit(Level level, std::string_view text) {
    std::vector<std::shared_ptr<Sink>> copy;
    {
        std::lock_guard lock(sinksMutex());
        copy = sinks();
    }
    if (stderrEnabled) {
        static std::mutex ioMutex;
        std::lock_guard lock(ioMutex);
        std::cerr << (level == Level::Error ? "[error] " : "[info] ") << text << '\n';
    }
    for (auto& s : copy) s->write(level, text);
}

}  // namespace

void info(std::string_view text) {
    emit(Level::Info, text);
}
void error(std::string_view text) {
    emit(Level::Error, text);
}
void colored(std::string_view color, std::string_view text) {
    std::string line = "<color=";
    line += color;
    line += ">";
    line += text;
    line += "</color>";
    emit(Level::Info, line);
}

void addSink(std::shared_ptr<Sink> sink) {
    std::lock_guard lock(sinksMutex());
    sinks().push_back(std::move(sink));
}
void removeSink(const std::shared_ptr<Sink>& sink) {
    std::lock_guard lock(sinksMutex());
    auto& s = sinks();
    s.erase(std::remove(s.begin(), s.end(), sink), s.end());
}
void setStderrEnabled(bool enabled) {
    stderrEnabled = enabled;
}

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
