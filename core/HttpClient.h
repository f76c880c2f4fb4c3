#pragma once
// The game's one HTTP client. Every request ends in exactly one call of its callback, on
// the main thread and never inside post() or get(), unless the callback's owner
// (engine/Owner.h) is gone by then: then it is dropped uncalled. The call is (a body read
// as UTF-8 text, each ill-formed sequence as U+FFFD)
//   (true, body)  the server answered 200;
//   (false, body) it answered with another status (logged with the address);
//   (false, "")   no answer came: refused, aborted, not connected in time, timed out, or
//                 an address that is not an absolute http(s) URL (nothing is sent then).
// An exception thrown by a callback is caught and logged; the callback is not called again.
#include <chrono>
#include <functional>
#include <string>

#include "core/HttpFields.h"
#include "core/MainBaseClass.h"
#include "engine/http/HttpTransport.h"

using HttpCallback = std::function<void(bool success, const std::string& text)>;

class HttpClient : public MainBaseClass<HttpClient> {
  public:
    // The largest reply body taken: far above the game's largest reply (the tables at login
    // come to tens of KB). A larger one ends the request as failed.
    static constexpr size_t kMaxReplyBytes = 4u << 20;

    // Limits of the requests. The defaults are the game's: 5 s to connect for post(), the
    // platform's overall time limit for everything, and kMaxReplyBytes. Tests lower them.
    struct Limits {
        std::chrono::milliseconds postConnect{5000};
        std::chrono::milliseconds total = engine::HttpTransport::kDefaultTotalTimeout;
        size_t replyBytes = kMaxReplyBytes;
    };

    // A form POST of the present fields of `param`, in the table's order; returns at once.
    void post(const std::string& url, const HttpFields& param, engine::Owner owner, HttpCallback cb);
    // A POST whose body is the fixed text "Field Value"; returns at once.
    void get(const std::string& url, engine::Owner owner, HttpCallback cb);

    // Turns a finished request into the one call of `cb`.
    void decodeResult(const engine::HttpResponse& outResponse, const HttpCallback& cb,
                      const std::string& url);
    // Logs a reply body at error level.
    // Kept: nothing calls it; the HTTP client's interface names it.
    void OnRequestFinished(const engine::HttpResponse& outResponse);

    const Limits& limits() const { return limits_; }
    // Lasts until the next Engine::reset(), which restores the defaults.
    void setLimits(const Limits& limits) { limits_ = limits; }

  private:
    friend MainBaseClass<HttpClient>;
    HttpClient();
    void _requestPost(const std::string& url, const HttpFields& param, engine::Owner owner, HttpCallback cb);
    void _requestGet(const std::string& url, engine::Owner owner, HttpCallback cb);
    void send(engine::HttpRequest request, engine::Owner owner, HttpCallback cb);

    Limits limits_;
};
