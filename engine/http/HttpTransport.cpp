/*
 * Runs HTTP requests without blocking, by driving curl easy handles through one multi handle.
 * post() builds a Transfer and stores it in transfers_, poll() lets curl move the data and
 * collects results, and finish() shifts an ended request to ended_, from which poll() calls the
 * completions. A request refused at the start goes straight to ended_, so its caller sees the same
 * asynchronous path. A reset replaces the multi handle and raises generation_, which tells a
 * poll() still on the stack to stop.
 */
#include "engine/http/HttpTransport.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>

#include "engine/Engine.h"

namespace engine {

std::string_view httpStateName(HttpState state) {
    switch (state) {
        case HttpState::Completed:
            return "Completed";
        case HttpState::Error:
            return "Error";
        case HttpState::Aborted:
            return "Aborted";
        case HttpState::ConnectionTimedOut:
            return "ConnectionTimedOut";
        case HttpState::TimedOut:
            return "TimedOut";
    }
    // Reached only by a value outside the enumerators, such as one made by a cast.
    return "Error";
}

// What one request owns while in flight. Curl holds this object's address as private data and
// write target, and that of errorText, so it must stay in place: the map moves the unique_ptr, not
// the object.
struct HttpTransport::Transfer {
    RequestId id = 0;
    CURL* easy = nullptr;
    curl_mime* mime = nullptr;
    curl_slist* headers = nullptr;
    Owned<void(const HttpResponse&)> done;
    std::string received;
    size_t maxBody = 0;
    bool tooLarge = false;
    char errorText[CURL_ERROR_SIZE] = {};

    // The easy handle goes first because it still refers to the mime parts and the header list. If
    // it was added to the multi handle, it must have been removed from it before this runs.
    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        if (mime) curl_mime_free(mime);
        if (headers) curl_slist_free_all(headers);
    }
};

namespace {

CURLM* asMulti(void* p) {
    return static_cast<CURLM*>(p);
}

}  // namespace

size_t HttpTransport::onBodyBytes(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    // Checked before appending, so received never grows past maxBody: with a limit of 100 and 90
    // bytes held, a chunk of 10 fits and one of 11 ends the transfer. tooLarge lets poll() tell
    // this from other write errors.
    if (t->received.size() + n > t->maxBody) {
        t->tooLarge = true;
        return 0;  // ends the transfer with a write error
    }
    t->received.append(data, n);
    return n;
}

namespace {

std::string escape(CURL* easy, const std::string& text) {
    // For an empty text the length 0 makes curl measure the string itself; data() ends in NUL, so
    // the result is empty too.
    char* e = curl_easy_escape(easy, text.data(), int(text.size()));
    std::string out = e ? e : "";
    curl_free(e);
    return out;
}

size_t countCodePoints(std::string_view utf8) {
    // Every byte that is not a continuation byte (10xxxxxx) starts a character.
    return size_t(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return (uint8_t(c) & 0xC0) != 0x80; }));
}

}  // namespace

HttpTransport& HttpTransport::instance() {
    static HttpTransport transport;
    return transport;
}

HttpTransport::HttpTransport() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
    auto& eng = Engine::instance();
    eng.addService(Phase::Http, [this](double) { poll(); });
    eng.onReset([this] { resetAll(); });
}

HttpTransport::~HttpTransport() {
    // Easy handles must leave the multi handle before clear() frees them, and the multi handle is
    // cleaned up only after that.
    for (auto& [id, t] : transfers_) curl_multi_remove_handle(asMulti(multi_), t->easy);
    transfers_.clear();
    ended_.clear();
    curl_multi_cleanup(asMulti(multi_));
    curl_global_cleanup();
}

// Can run inside a completion called by poll(). That loop works on a batch moved out of ended_, so
// clearing the containers here does not disturb it.
void HttpTransport::resetAll() {
    for (auto& [id, t] : transfers_) curl_multi_remove_handle(asMulti(multi_), t->easy);
    transfers_.clear();
    ended_.clear();
    // A fresh multi handle drops the connection cache, so no socket outlives the reset.
    curl_multi_cleanup(asMulti(multi_));
    multi_ = curl_multi_init();
    ++generation_;
}

bool HttpTransport::needsMultipart(const std::vector<std::pair<std::string, std::string>>& form) {
    // The limit itself still fits: 256 characters stay URL-encoded, 257 turn the whole form into
    // multipart. Names are not counted.
    return std::any_of(form.begin(), form.end(),
                       [](const auto& f) { return countCodePoints(f.second) > kMultipartAbove; });
}

std::string HttpTransport::checkUrl(const std::string& url) {
    // c_str() would end at the NUL, so curl would check and use only the part before it.
    if (url.find('\0') != std::string::npos) return "the address holds a NUL character";
    CURLU* u = curl_url();
    std::string reason;
    // Flags 0 allow no default or guessed scheme, so a relative address such as "a/b" fails here.
    CURLUcode rc = curl_url_set(u, CURLUPART_URL, url.c_str(), 0);
    if (rc != CURLUE_OK) {
        reason = curl_url_strerror(rc);
    } else {
        char* scheme = nullptr;
        char* host = nullptr;
        curl_url_get(u, CURLUPART_SCHEME, &scheme, 0);
        curl_url_get(u, CURLUPART_HOST, &host, 0);
        std::string s = scheme ? scheme : "";
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        if (s != "http" && s != "https")
            reason = "unsupported scheme \"" + s + "\"";
        else if (!host || !*host)
            reason = "no host";
        curl_free(scheme);
        curl_free(host);
    }
    curl_url_cleanup(u);
    return reason;
}

HttpTransport::RequestId HttpTransport::post(HttpRequest request, Owner owner, Completion done) {
    // Taken before the address check, so a refused request has an id of its own as well.
    const RequestId id = nextId_++;
    if (std::string why = checkUrl(request.url); !why.empty()) {
        ended_.emplace_back(
            Owned<void(const HttpResponse&)>(std::move(owner), std::move(done)),
            HttpResponse{HttpState::Error, 0, {}, "invalid address \"" + request.url + "\": " + why});
        return id;
    }

    auto t = std::make_unique<Transfer>();
    t->id = id;
    t->done = Owned<void(const HttpResponse&)>(std::move(owner), std::move(done));
    t->easy = curl_easy_init();
    CURL* e = t->easy;
    // poll() gets from a finished easy handle back to its Transfer through this pointer.
    curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
    curl_easy_setopt(e, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect is not followed: it ends as Completed with its 3xx status.
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    // Loopback never goes through a proxy from the environment.
    curl_easy_setopt(e, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorText);
    t->maxBody = request.maxBodyBytes > 0 ? request.maxBodyBytes : kMaxBodyBytes;
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, onBodyBytes);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    // A body announced larger than the limit is refused before it comes.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(t->maxBody));

    // Zero must not reach curl, which would take it as no time limit at all.
    const auto total = request.totalTimeout.count() > 0 ? request.totalTimeout : kDefaultTotalTimeout;
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, long(total.count()));
    if (request.connectTimeout.count() > 0)
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, long(request.connectTimeout.count()));

    // No "Expect: 100-continue" round trip for larger bodies.
    t->headers = curl_slist_append(t->headers, "Expect:");
    if (request.method == HttpRequest::Method::Get) {
        curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    } else if (request.body == HttpRequest::Body::Raw) {
        t->headers = curl_slist_append(t->headers, ("Content-Type: " + request.rawContentType).c_str());
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        // The size has to be set before COPYPOSTFIELDS, which copies that many bytes at once.
        // Without it curl would stop at the first NUL in the raw data. The copy is needed because
        // request dies when post() returns.
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.raw.size()));
        curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, request.raw.data());
    } else if (needsMultipart(request.form)) {
        t->mime = curl_mime_init(e);
        for (auto& [name, value] : request.form) {
            curl_mimepart* part = curl_mime_addpart(t->mime);
            curl_mime_name(part, name.c_str());
            // Copies the value with its explicit length, so the form need not outlive this call.
            curl_mime_data(part, value.data(), value.size());
        }
        curl_easy_setopt(e, CURLOPT_MIMEPOST, t->mime);
    } else {
        std::string body;
        // Names and values are escaped separately, so a '&' or '=' inside them cannot split a
        // field: a = "1 2" and b = "&" give a=1%202&b=%26.
        for (auto& [name, value] : request.form) {
            if (!body.empty()) body += '&';
            body += escape(e, name);
            body += '=';
            body += escape(e, value);
        }
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body.size()));
        curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, body.c_str());
    }
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);

    // On failure the multi handle has not taken the easy handle, so t frees it on return; only the
    // completion is moved out to report the error.
    if (CURLMcode rc = curl_multi_add_handle(asMulti(multi_), e); rc != CURLM_OK) {
        ended_.emplace_back(
            std::move(t->done),
            HttpResponse{HttpState::Error, 0, {}, std::string("cannot start: ") + curl_multi_strerror(rc)});
        return id;
    }
    transfers_.emplace(id, std::move(t));
    return id;
}

void HttpTransport::abort(RequestId id) {
    if (transfers_.count(id)) finish(id, HttpResponse{HttpState::Aborted, 0, {}, "aborted"});
}

void HttpTransport::finish(RequestId id, HttpResponse response) {
    auto it = transfers_.find(id);
    if (it == transfers_.end()) return;
    // t keeps the Transfer alive to the end of this function, so the easy handle leaves the multi
    // handle before the destructor frees it.
    std::unique_ptr<Transfer> t = std::move(it->second);
    transfers_.erase(it);
    curl_multi_remove_handle(asMulti(multi_), t->easy);
    ended_.emplace_back(std::move(t->done), std::move(response));
}

void HttpTransport::poll() {
    // Remembered so that the completion loop below can see a reset that happens while it runs.
    const uint64_t generation = generation_;
    if (!transfers_.empty()) {
        int running = 0;
        curl_multi_perform(asMulti(multi_), &running);
        // finish() removes and frees easy handles, after which curl's messages about them are no
        // longer valid. Results are therefore gathered first and finished after the loop.
        std::vector<std::pair<RequestId, HttpResponse>> done;
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(asMulti(multi_), &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            Transfer* t = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
            const CURLcode result = msg->data.result;
            HttpResponse r;
            // Any HTTP status counts as success here, so a 404 is Completed with its body.
            if (result == CURLE_OK) {
                long status = 0;
                curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
                r.state = HttpState::Completed;
                r.status = int(status);
                r.body = std::move(t->received);
            } else if (result == CURLE_OPERATION_TIMEDOUT) {
                curl_off_t connectTime = 0;
                long sent = 0;
                curl_easy_getinfo(t->easy, CURLINFO_CONNECT_TIME_T, &connectTime);
                curl_easy_getinfo(t->easy, CURLINFO_REQUEST_SIZE, &sent);
                // Curl has one code for both timeouts, so progress decides. Connect time 0 and
                // nothing sent gives ConnectionTimedOut; a connect time of 12000 microseconds
                // gives TimedOut. Bytes sent also prove a connection, should the time read zero.
                const bool connected = connectTime > 0 || sent > 0;
                r.state = connected ? HttpState::TimedOut : HttpState::ConnectionTimedOut;
                r.detail = t->errorText[0] ? t->errorText : curl_easy_strerror(result);
            } else {
                r.state = HttpState::Error;
                r.detail = t->errorText[0] ? t->errorText : curl_easy_strerror(result);
                // The limit is hit in two ways: bytes counted in onBodyBytes(), or an announced
                // size that curl refuses by itself.
                if ((result == CURLE_WRITE_ERROR && t->tooLarge) || result == CURLE_FILESIZE_EXCEEDED)
                    r.detail =
                        "response body larger than the limit of " + std::to_string(t->maxBody) + " bytes";
            }
            done.emplace_back(t->id, std::move(r));
        }
        for (auto& [id, r] : done) finish(id, std::move(r));
    }

    // Requests that end while these completions run wait for the next poll.
    auto batch = std::move(ended_);
    // A moved-from deque has no specified content, so it is emptied explicitly before completions
    // add to it.
    ended_.clear();
    for (auto& [fn, response] : batch) {
        if (generation_ != generation) break;  // a completion reset the engine: the rest are dropped
        Engine::guarded("HTTP completion", [&] { fn(response); });
    }
}

void HttpTransport::wait(std::chrono::milliseconds timeout) {
    if (transfers_.empty() || !ended_.empty()) return;
    // Only sleeps until there is something to do; a poll() must follow to move data and run
    // completions.
    curl_multi_poll(asMulti(multi_), nullptr, 0, int(timeout.count()), nullptr);
}

}  // namespace engine
