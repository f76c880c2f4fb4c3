/*
 * Reads the secret values out of a fuzz input and aborts when one of them turns up in captured log
 * text. setInput keeps a copy of the input that fail prints, so it has to run before the checks
 * for their messages to show it. secretValues makes two passes: collect feeds each JSON stretch to
 * SecretEvents, which sends strings back through collect and collectPairs, and collectPairs also
 * scans the raw text. expectNoneIn then weighs each value against the log, the baseline and the
 * input. A local HTTP server and a scratch folder complete the support code.
 */
#include "FuzzSupport.h"

#include <httplib.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <thread>

#include "engine/Json.h"

namespace fuzz {
namespace {

std::string& currentInput() {
    static std::string input;
    return input;
}

bool isSecretName(std::string_view name) {
    return name == "pass_key" || name == "id_name" || name == "id_number" || name == "platform_uid";
}

// Overlapping matches count too, since the search moves on by one byte: "aa" stands three times in
// "aaaa".
size_t occurrences(std::string_view text, std::string_view part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// Texts inside texts are read this deep (the client masks deeper ones whole).
constexpr int kMaxLevels = 8;

// Declared ahead because SecretEvents::inner and collect call each other.
void collect(std::string_view text, int level, std::vector<std::string>& out);

// Duplicates stay in the list: expectNoneIn compares how often a value was collected with how
// often the input holds it.
void add(std::vector<std::string>& out, std::string value) {
    if (value.size() >= kMinSecret) out.push_back(std::move(value));
}

// '%' and '+' belong to the set so that an encoded name or value is taken whole; '=', '&', quotes
// and spaces end it.
bool isPairChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '.' || c == '~' || c == '%' || c == '+' || c == '-';
}

// Form pairs in a text: name=value, the name decoded as a form parser decodes it; the value
// as written, up to the first character that no URL-encoded value holds.
void collectPairs(std::string_view text, std::vector<std::string>& out) {
    for (size_t eq = text.find('='); eq != std::string_view::npos; eq = text.find('=', eq + 1)) {
        // Walks back from the '=' to the start of the name: in {"a":"pass%5Fkey=abcdef"} it stops
        // at the quote, "pass%5Fkey" decodes to pass_key, and "abcdef" is collected.
        size_t start = eq;
        while (start > 0 && isPairChar(text[start - 1])) --start;
        if (start == eq) continue;
        const std::string name =
            httplib::detail::decode_url(std::string(text.substr(start, eq - start)), true);
        if (!isSecretName(name)) continue;
        size_t end = eq + 1;
        while (end < text.size() && isPairChar(text[end])) ++end;
        add(out, std::string(text.substr(eq + 1, end - eq - 1)));
    }
}

// Walks the parser's events: the values of secret members, and every string read again.
class SecretEvents : public nlohmann::json_sax<engine::Json> {
  public:
    SecretEvents(int level, std::vector<std::string>& out) : level_(level), out_(out) {}

    // The empty text is too short for add to keep, but the call still ends the member through
    // afterValue.
    bool null() override { return scalar(""); }
    bool boolean(bool v) override { return scalar(v ? "true" : "false"); }
    bool number_integer(number_integer_t v) override { return scalar(std::to_string(v)); }
    bool number_unsigned(number_unsigned_t v) override { return scalar(std::to_string(v)); }
    // Takes the number as the input spells it, so 1.50 stays "1.50" rather than being formatted
    // anew.
    bool number_float(number_float_t, const string_t& text) override { return scalar(text); }
    bool string(string_t& v) override {
        inner(v);
        return scalar(v);
    }
    bool binary(binary_t&) override { return afterValue(); }
    bool start_object(std::size_t) override { return open(true); }
    bool key(string_t& name) override {
        inner(name);
        frames_.back().secretKey = isSecretName(name);
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(false); }
    bool end_array() override { return close(); }
    // Returning false stops the parse; collect resumes from the position kept here.
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override {
        errorAt = position;
        return false;
    }

    // Where the parser stopped on an error (characters read); 0 when it read to the end.
    size_t errorAt = 0;

  private:
    struct Frame {
        bool object = false;
        bool secretKey = false;  // the member being read is a secret one
    };

    // Inside a secret member's value, every text counts.
    bool inSecret() const { return secretDepth_ > 0 || (!frames_.empty() && frames_.back().secretKey); }

    bool scalar(const std::string& text) {
        if (inSecret()) add(out_, text);
        return afterValue();
    }
    // secretDepth_ counts the containers open inside a secret member's value. For
    // {"id_name":{"a":["abcdef"]}} the inner object makes it 1 and the array 2, so "abcdef" is
    // collected although its own key is harmless; the two closings bring it back to 0.
    bool open(bool object) {
        if (secretDepth_ > 0 || (!frames_.empty() && frames_.back().secretKey)) ++secretDepth_;
        frames_.push_back({object, false});
        return true;
    }
    bool close() {
        // Popped first, so that afterValue clears the flag of the enclosing frame, whose member
        // has just ended.
        frames_.pop_back();
        if (secretDepth_ > 0) --secretDepth_;
        return afterValue();
    }
    bool afterValue() {
        if (!frames_.empty()) frames_.back().secretKey = false;
        return true;
    }
    void inner(const std::string& text) {
        // Bounds the mutual recursion with collect, which starts at level 0.
        if (level_ >= kMaxLevels) return;
        if (text.find_first_of("{[") != std::string::npos) collect(text, level_ + 1, out_);
        if (text.find('=') != std::string::npos) collectPairs(text, out_);
    }

    int level_;
    std::vector<std::string>& out_;
    std::vector<Frame> frames_;
    int secretDepth_ = 0;
};

void collect(std::string_view text, int level, std::vector<std::string>& out) {
    // A text may hold JSON among other words ("reply: {...} then [...]"): read from each
    // bracket on, going on after the point where a reading stopped, so each byte is read once.
    size_t at = 0;
    while ((at = text.find_first_of("{[", at)) != std::string_view::npos) {
        SecretEvents events(level, out);
        // The last argument demands that nothing follow the value. Trailing words thus count as an
        // error, which gives errorAt a position and lets the loop reach a later bracket.
        engine::Json::sax_parse(text.substr(at), &events, nlohmann::detail::input_format_t::json, true);
        if (events.errorAt == 0) return;
        // At least the opening bracket was read, so this moves forward and the loop ends.
        at += events.errorAt;
    }
}

// Keeps a failure message on one line and bounded: byte 0x1b becomes "\x1b", and bytes from 0x20
// up pass unchanged.
std::string printable(std::string_view text) {
    std::string out;
    for (char c : text.substr(0, 4000)) {
        if (c == '\n')
            out += "\\n";
        else if (uint8_t(c) < 0x20)
            out += "\\x" + std::string(1, "0123456789abcdef"[uint8_t(c) >> 4]) +
                   "0123456789abcdef"[uint8_t(c) & 15];
        else
            out += c;
    }
    if (text.size() > 4000) out += "...";
    return out;
}

}  // namespace

void setInput(std::string_view input) {
    currentInput() = std::string(input);
}

void fail(std::string_view why) {
    std::fprintf(stderr, "\nfuzz check failed: %.*s\ninput (%zu bytes): %s\n", int(why.size()), why.data(),
                 currentInput().size(), printable(currentInput()).c_str());
    std::fflush(stderr);
    std::abort();
}

// One value can be listed twice: a pair inside a JSON string is found through the string and again
// in the raw input.
std::vector<std::string> secretValues(std::string_view input) {
    std::vector<std::string> out;
    collect(input, 0, out);
    collectPairs(input, out);
    return out;
}

void expectNoneIn(std::string_view text, const std::vector<std::string>& secrets, std::string_view input,
                  std::string_view baseline) {
    for (const std::string& secret : secrets) {
        if (text.find(secret) == std::string_view::npos) continue;
        // A line quotes a body from its start after words of its own ("... at byte 31): [{"):
        // an input text ending in ": " and the body's own beginning matches there by chance.
        const size_t quoteAt = secret.rfind(": ");
        // With the secret "31): [{", quoteAt is 3 and the rest is "[{"; an input that begins with
        // "[{" excuses the match.
        if (quoteAt != std::string::npos && input.starts_with(std::string_view(secret).substr(quoteAt + 2)))
            continue;
        if (baseline.find(secret) != std::string_view::npos) continue;
        const size_t asSecret = size_t(std::count(secrets.begin(), secrets.end(), secret));
        // In {"pass_key":"abcdef","note":"abcdef"} the value occurs twice but was collected once,
        // so 2 > 1 skips it. Without the note, 1 > 1 is false and the check fails.
        if (occurrences(input, secret) > asSecret) continue;  // also written outside a secret member
        fail("the secret \"" + secret + "\" of the input stands in:\n" + printable(text));
    }
}

void expectNoSecretLogged(std::string_view input, const engine::log::Capture& log,
                          std::string_view baseline) {
    const std::vector<std::string> secrets = secretValues(input);
    if (!secrets.empty()) expectNoneIn(log.all(), secrets, input, baseline);
}

// A lone scalar gives 0, [] gives 1 and [{"a":1}] gives 2.
int depthOf(const engine::Json& root) {
    int deepest = 0;
    std::vector<std::pair<const engine::Json*, int>> stack{{&root, 1}};
    while (!stack.empty()) {
        auto [node, depth] = stack.back();
        stack.pop_back();
        if (!node->is_structured()) continue;
        deepest = std::max(deepest, depth);
        for (const auto& child : *node) stack.emplace_back(&child, depth + 1);
    }
    return deepest;
}

engine::Json oracleParse(std::string_view text) {
    // With exceptions off, a syntax error yields a discarded value, the same result that too deep
    // a nesting gets below.
    engine::Json j = engine::Json::parse(text, nullptr, false);
    if (!j.is_discarded() && depthOf(j) > engine::kMaxJsonDepth)
        return engine::Json(engine::Json::value_t::discarded);
    return j;
}

// The mutex guards status and body, which the server's threads read while answer writes them. The
// handler and the thread hold references to this object, so it must outlive both.
struct LocalServer::State {
    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::mutex mutex;
    int status = 200;
    std::string body;
};

LocalServer::LocalServer() : state_(std::make_unique<State>()) {
    State& s = *state_;
    s.server.Post(".*", [&s](const httplib::Request&, httplib::Response& res) {
        std::lock_guard lock(s.mutex);
        res.status = s.status;
        res.set_content(s.body, "application/json");
    });
    // Binding before the thread starts makes the port known to url and lets a failure be reported
    // here.
    s.port = s.server.bind_to_any_port("127.0.0.1");
    if (s.port <= 0) fail("the local server cannot bind");
    s.thread = std::thread([&s] { s.server.listen_after_bind(); });
    while (!s.server.is_running()) std::this_thread::yield();
}

// Stopping makes listen_after_bind return; without the join, destroying a joinable thread would
// terminate the process.
LocalServer::~LocalServer() {
    state_->server.stop();
    state_->thread.join();
}

// The slash is added here, so pass "api" rather than "/api".
std::string LocalServer::url(const std::string& pathAndQuery) const {
    return "http://127.0.0.1:" + std::to_string(state_->port) + "/" + pathAndQuery;
}

void LocalServer::answer(int status, std::string body) {
    std::lock_guard lock(state_->mutex);
    state_->status = status;
    state_->body = std::move(body);
}

void expectNoSigningKeyLogged(std::string_view input, const engine::log::Capture& log) {
    const std::string lines = log.all();
    for (const char* secret : {kSignKey, kSignSuffix})
        check(lines.find(secret) == std::string::npos || input.find(secret) != std::string_view::npos,
              "the signing key stands in the log");
}

const std::string& scratchDir() {
    // Kept until the very end: the removal at exit still reads it.
    static const std::string* dir = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "reelcity-fuzz-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's in place, so pattern then holds the real
        // path.
        if (!mkdtemp(pattern.data())) fail("cannot make a scratch folder");
        // Exit handlers do not run on std::abort, so a run ended by fail leaves its folder behind.
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(*dir, ec);
        });
        return new std::string(pattern);
    }();
    return *dir;
}

}  // namespace fuzz
