#pragma once
// HTTP transport on libcurl's multi interface, polled by the engine on the main thread.
//
// Every request ends: a connect limit applies per request when set, and a total limit
// always does (kDefaultTotalTimeout unless the request sets a shorter or longer one).
// Each request's completion runs exactly once, on the main thread, in the engine's Http
// phase of a later frame, never inside the call that started it, unless its owner
// (engine/Owner.h) is gone by then: then it is dropped uncalled. Completions arrive in the
// order the requests end, not the order they were sent.
//
// An address that is not an absolute http or https URL is refused at once: nothing is
// sent, and the completion still runs once, asynchronously, with the state Error.
//
// Engine::reset() aborts every request in flight and drops its completion uncalled (the
// scene the completion would reach is gone), and closes the idle connections.
//
// Not thread-safe: call it from the main thread only.
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Owner.h"

namespace engine {

// How a request ended. Completed means a response came, whatever its status.
enum class HttpState { Completed, Error, Aborted, ConnectionTimedOut, TimedOut };

// "Completed", "Error", "Aborted", "ConnectionTimedOut", "TimedOut".
std::string_view httpStateName(HttpState state);

struct HttpRequest {
    enum class Method { Post, Get };
    enum class Body { Form, Raw };

    std::string url;
    // Get sends no body: the form and the raw body are not used.
    Method method = Method::Post;
    Body body = Body::Form;
    // Body::Form: fields in the order they are sent, as UTF-8 texts. The form goes
    // URL-encoded, or as a multipart form when any value is longer than kMultipartAbove
    // characters.
    std::vector<std::pair<std::string, std::string>> form;
    // Body::Raw: the bytes sent as they are, with this content type.
    std::string raw;
    std::string rawContentType = "application/octet-stream";
    // Zero: no limit of its own for the connection (the total limit still holds).
    std::chrono::milliseconds connectTimeout{0};
    // Zero: kDefaultTotalTimeout.
    std::chrono::milliseconds totalTimeout{0};
    // A response body longer than this ends the request as Error, refused at once when its
    // announced size is larger. Zero: kMaxBodyBytes.
    size_t maxBodyBytes = 0;
};

struct HttpResponse {
    HttpState state = HttpState::Error;
    int status = 0;      // the status code when Completed, else 0
    std::string body;    // the body when Completed, else empty
    std::string detail;  // why it failed, for logs; empty when Completed
};

class HttpTransport {
  public:
    using Completion = std::function<void(const HttpResponse&)>;
    using RequestId = uint64_t;

    static constexpr std::chrono::milliseconds kDefaultTotalTimeout{30000};
    static constexpr size_t kMultipartAbove = 256;
    static constexpr size_t kMaxBodyBytes = 32u << 20;

    static HttpTransport& instance();
    ~HttpTransport();
    HttpTransport(const HttpTransport&) = delete;
    HttpTransport& operator=(const HttpTransport&) = delete;

    // Starts the request (a POST unless it says Get) and returns at once; `done` runs when it
    // ends, while `owner` lives.
    RequestId post(HttpRequest request, Owner owner, Completion done);
    // Ends a request in flight; its completion runs at the next poll with Aborted.
    // Does nothing for a request that has already ended.
    void abort(RequestId id);
    // Requests whose completion has not run yet.
    size_t pending() const { return transfers_.size() + ended_.size(); }

    // Moves the transfers on and runs the completions of those that ended. The engine
    // calls it once per frame; tests may call it directly.
    void poll();
    // Blocks until a socket of a request in flight is ready or `timeout` passes; returns
    // at once when nothing is in flight or a completion is waiting. Lets a test or an
    // idle loop wait for the network without spinning.
    void wait(std::chrono::milliseconds timeout);

    // True when any value is longer than kMultipartAbove characters (UTF-8 code points).
    static bool needsMultipart(const std::vector<std::pair<std::string, std::string>>& form);
    // Empty when `url` is an absolute http or https URL, else the reason it is not.
    static std::string checkUrl(const std::string& url);

  private:
    struct Transfer;
    static size_t onBodyBytes(char* data, size_t size, size_t count, void* transfer);
    HttpTransport();
    void resetAll();
    void finish(RequestId id, HttpResponse response);

    void* multi_ = nullptr;  // CURLM*
    std::map<RequestId, std::unique_ptr<Transfer>> transfers_;
    // Ended requests whose completions wait for the next poll, in the order they ended.
    std::deque<std::pair<Owned<void(const HttpResponse&)>, HttpResponse>> ended_;
    RequestId nextId_ = 1;
    uint64_t generation_ = 0;  // bumped by every reset
};

}  // namespace engine
