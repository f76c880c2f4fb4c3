#pragma once
// A real HTTP server on 127.0.0.1 for tests, on an ephemeral port.
//
//   LoopbackServer server;                       // listening when constructed
//   server.handle("/api", [](const LoopbackServer::Request& req, httplib::Response& res) {
//       res.set_content(R"([{"action_key":"DATA_X","action_data":{}}])", "application/json");
//   });
//   post(server.url("api"), ...);                // "http://127.0.0.1:PORT/api"
//   ... drive the engine until the reply arrives (EngineFixture::runUntil) ...
//   auto req = server.requests().at(0);
//   EXPECT_EQ(req.field("module"), "Slot");
//
// Every request is recorded in arrival order (method, target, path, query, headers, body
// and the form fields parsed in their wire order, URL-encoded or multipart). A handler is
// chosen by exact path, else the catch-all handler; without either the answer is 200 with
// an empty body. Handlers run on the server's own threads: what they touch must be
// thread-safe. A handler that has to hold its answer (to make requests finish out of order,
// or never answer in time) calls holdUntilReleased(), which returns once the test calls
// release() or the server is being destroyed, so a failing test never hangs the teardown.
// The destructor releases held handlers, stops the server and joins its thread.
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

class LoopbackServer {
  public:
    struct Field {
        std::string name;
        std::string value;
        std::string filename;     // multipart only, when the part carries one
        std::string contentType;  // multipart only, when the part carries one
    };

    struct Request {
        std::string method;
        std::string target;                                      // as sent: path and query, still encoded
        std::string path;                                        // decoded
        std::vector<std::pair<std::string, std::string>> query;  // decoded, in order
        httplib::Headers headers;
        std::string contentType;  // the Content-Type header, parameters included
        std::string body;         // the raw body; empty for a multipart form (see fields)
        bool multipart = false;
        std::vector<Field> fields;  // form fields of a URL-encoded or multipart body, in order

        std::string header(const std::string& name) const;
        // The first field or query value of that name; nothing when absent.
        std::optional<std::string> field(const std::string& name) const;
        std::optional<std::string> queryValue(const std::string& name) const;
        std::vector<std::string> fieldNames() const;
    };

    using Handler = std::function<void(const Request&, httplib::Response&)>;

    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int port() const { return port_; }
    // "http://127.0.0.1:PORT/" followed by `pathAndQuery` (a leading "/" is optional).
    std::string url(const std::string& pathAndQuery = "") const;

    // Answers requests to exactly `path` (any method).
    void handle(const std::string& path, Handler handler);
    // Answers requests that no path handler takes.
    void handleAll(Handler handler);

    std::vector<Request> requests() const;
    size_t requestCount() const;

    // For handlers: blocks until release() or the server's end (at most `bound`).
    // Returns true when released by the test.
    bool holdUntilReleased(std::chrono::milliseconds bound = std::chrono::seconds(20));
    void release();

  private:
    void serve(const httplib::Request& raw, httplib::Response& res, const httplib::ContentReader* reader);

    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;

    mutable std::mutex mutex_;
    std::condition_variable releasedCv_;
    bool released_ = false;
    bool stopping_ = false;
    std::map<std::string, Handler> byPath_;
    Handler fallback_;
    std::vector<Request> requests_;
};
