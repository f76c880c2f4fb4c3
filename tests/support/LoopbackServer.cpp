/*
 * Runs an HTTP server on its own thread and turns each request into a Request record before
 * answering it. serve() parses the query and the body, stores the record, picks a handler and
 * calls it. Test code and server threads share the handlers, the records and the two release
 * flags, all guarded by mutex_. A handler may block in holdUntilReleased() until release() or the
 * destructor wakes it.
 */
#include "LoopbackServer.h"

#include <cctype>
#include <stdexcept>

namespace {

// Returns -1 for a character that is not a hex digit, which formDecode() uses to detect a
// malformed escape.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Decodes %XX and "+" (a space in a form).
std::string formDecode(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '+') {
            out += ' ';
        } else if (s[i] == '%' && i + 2 < s.size() && hexValue(s[i + 1]) >= 0 && hexValue(s[i + 2]) >= 0) {
            // "%41" gives 4 * 16 + 1 = 65, the letter A. An incomplete or invalid escape such as
            // "%4" or "%zz" is copied through as it stands.
            out += char(hexValue(s[i + 1]) * 16 + hexValue(s[i + 2]));
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

// Splits before decoding, so an encoded "&" or "=" stays inside its value: "a=1%262&b" gives a =
// "1&2" and b with an empty value. Only the first "=" of an item separates, and empty items are
// dropped.
std::vector<std::pair<std::string, std::string>> parsePairs(const std::string& text) {
    std::vector<std::pair<std::string, std::string>> out;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('&', start);
        if (end == std::string::npos) end = text.size();
        std::string item = text.substr(start, end - start);
        if (!item.empty()) {
            size_t eq = item.find('=');
            if (eq == std::string::npos)
                out.emplace_back(formDecode(item), "");
            else
                out.emplace_back(formDecode(item.substr(0, eq)), formDecode(item.substr(eq + 1)));
        }
        start = end + 1;
    }
    return out;
}

bool startsWithNoCase(const std::string& s, const std::string& prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower((unsigned char)s[i]) != std::tolower((unsigned char)prefix[i])) return false;
    return true;
}

}  // namespace

std::string LoopbackServer::Request::header(const std::string& name) const {
    // The header map compares names without regard to case, so "content-type" finds
    // "Content-Type".
    auto it = headers.find(name);
    return it == headers.end() ? "" : it->second;
}

std::optional<std::string> LoopbackServer::Request::field(const std::string& name) const {
    for (auto& f : fields)
        if (f.name == name) return f.value;
    return std::nullopt;
}

std::optional<std::string> LoopbackServer::Request::queryValue(const std::string& name) const {
    for (auto& [k, v] : query)
        if (k == name) return v;
    return std::nullopt;
}

std::vector<std::string> LoopbackServer::Request::fieldNames() const {
    std::vector<std::string> out;
    for (auto& f : fields) out.push_back(f.name);
    return out;
}

LoopbackServer::LoopbackServer() {
    // One request per connection: the server never waits on an idle keep-alive socket at stop.
    server_.set_keep_alive_max_count(1);
    auto any = [this](const httplib::Request& req, httplib::Response& res) { serve(req, res, nullptr); };
    // Methods with a body take a content reader, which lets serve() append multipart fields in the
    // order their parts arrive.
    auto withBody = [this](const httplib::Request& req, httplib::Response& res,
                           const httplib::ContentReader& reader) { serve(req, res, &reader); };
    server_.Get(".*", any);
    server_.Delete(".*", any);
    server_.Options(".*", any);
    server_.Post(".*", withBody);
    server_.Put(".*", withBody);
    server_.Patch(".*", withBody);
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("LoopbackServer: cannot bind 127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // stop() does nothing before the accept loop runs, so wait for it; connections made
    // meanwhile would wait in the backlog anyway.
    while (!server_.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    {
        // The flag is set under the mutex so that a handler between its check and its sleep cannot
        // miss the wake-up. Held handlers must be let go before the join, which would otherwise
        // wait for them.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    releasedCv_.notify_all();
    server_.stop();
    if (thread_.joinable()) thread_.join();
}

std::string LoopbackServer::url(const std::string& pathAndQuery) const {
    std::string rest = pathAndQuery;
    if (!rest.empty() && rest[0] == '/') rest.erase(0, 1);
    return "http://127.0.0.1:" + std::to_string(port_) + "/" + rest;
}

void LoopbackServer::handle(const std::string& path, Handler handler) {
    std::lock_guard lock(mutex_);
    byPath_[path] = std::move(handler);
}

void LoopbackServer::handleAll(Handler handler) {
    std::lock_guard lock(mutex_);
    fallback_ = std::move(handler);
}

std::vector<LoopbackServer::Request> LoopbackServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

size_t LoopbackServer::requestCount() const {
    std::lock_guard lock(mutex_);
    return requests_.size();
}

bool LoopbackServer::holdUntilReleased(std::chrono::milliseconds bound) {
    std::unique_lock lock(mutex_);
    releasedCv_.wait_for(lock, bound, [&] { return released_ || stopping_; });
    // False means the bound passed or the server is stopping. Since released_ is not set back,
    // later calls return true at once.
    return released_;
}

void LoopbackServer::release() {
    {
        std::lock_guard lock(mutex_);
        released_ = true;
    }
    releasedCv_.notify_all();
}

void LoopbackServer::serve(const httplib::Request& raw, httplib::Response& res,
                           const httplib::ContentReader* reader) {
    Request r;
    r.method = raw.method;
    r.target = raw.target;
    r.path = raw.path;
    // The query is parsed from the undecoded target, which keeps the order and any repeated names.
    if (auto q = raw.target.find('?'); q != std::string::npos) r.query = parsePairs(raw.target.substr(q + 1));
    r.headers = raw.headers;
    r.contentType = raw.get_header_value("Content-Type");
    r.multipart = startsWithNoCase(r.contentType, "multipart/form-data");

    if (reader && r.multipart) {
        (*reader)(
            [&](const httplib::MultipartFormData& part) {
                r.fields.push_back({part.name, "", part.filename, part.content_type});
                return true;
            },
            [&](const char* data, size_t n) {
                // A part's content may come in several pieces, each appended to the field its
                // header opened last.
                if (!r.fields.empty()) r.fields.back().value.append(data, n);
                return true;
            });
    } else if (reader) {
        (*reader)([&](const char* data, size_t n) {
            r.body.append(data, n);
            return true;
        });
    } else {
        r.body = raw.body;
    }
    if (!r.multipart && startsWithNoCase(r.contentType, "application/x-www-form-urlencoded"))
        for (auto& [k, v] : parsePairs(r.body)) r.fields.push_back({k, v, "", ""});

    // The handler is copied under the lock but called without it: holdUntilReleased() and
    // requests() lock the same mutex, which is not recursive.
    Handler handler;
    {
        std::lock_guard lock(mutex_);
        // Recorded before the handler runs, so a test can see a request whose answer is still
        // held.
        requests_.push_back(r);
        auto it = byPath_.find(r.path);
        handler = it != byPath_.end() ? it->second : fallback_;
    }
    if (handler) handler(r, res);
}
