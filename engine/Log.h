#pragma once
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine::log {

enum class Level { Info, Error };

// A destination for log lines. Sinks may be called from any thread.
class Sink {
  public:
    virtual ~Sink() = default;
    virtual void write(Level level, std::string_view text) = 0;
};

void info(std::string_view text);
void error(std::string_view text);
// A line with a colour name ("red", "#00ff00", ...), written as a rich-text colour tag.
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
