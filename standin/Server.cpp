#include "standin/Server.h"

#include <cerrno>
#include <cstring>
#include <iostream>
#include <random>

#include "core/SecretMask.h"
#include "engine/Log.h"
#include "standin/BuildingActions.h"
#include "standin/PlayerActions.h"
#include "standin/RequestGate.h"
#include "standin/SlotActions.h"
#include "standin/WorkerPool.h"

namespace standin {

std::unique_ptr<Server> Server::create(const Options& options, std::string& error) {
    auto settings = Settings::load(options.settingsFile, error);
    if (!settings) return nullptr;
    if (settings->sign_key.empty() || settings->sign_suffix.empty()) {
        error = "settings file " + options.settingsFile.string() + " has no \"sign_key\" or \"sign_suffix\"";
        return nullptr;
    }
    auto version = VersionEndpoint::load(options.dataDir / "version.json", error);
    if (!version) return nullptr;
    auto state = GameState::load(options.dataDir, error);
    if (!state) return nullptr;
    std::unique_ptr<Server> server(new Server(std::move(*settings), std::move(*version), std::move(state)));
    const uint32_t seed = options.seed ? *options.seed : std::random_device{}();
    registerSlotActions(server->api_.actions(), *server->state_, seed);
    registerBuildingActions(server->api_.actions(), *server->state_);
    return server;
}

Server::Server(Settings settings, VersionEndpoint version, std::unique_ptr<GameState> state)
    : settings_(std::move(settings)),
      version_(std::move(version)),
      api_(settings_.sign_key, settings_.sign_suffix),
      state_(std::move(state)) {
    registerPlayerActions(api_.actions(), *state_);
    log_ = [](const std::string& line) { std::cout << line << std::endl; };
    // SO_REUSEADDR only: with the library's default SO_REUSEPORT a second server could bind
    // the same port and silently share its requests.
    http_.set_socket_options([this](socket_t sock) {
        int yes = 1;
        ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        listenSocket_ = sock;
    });
    http_.new_task_queue = [] { return new WorkerPool(kMaxWorkers); };
    http_.set_read_timeout(kIoTimeoutSeconds);
    http_.set_write_timeout(kIoTimeoutSeconds);
    // One request per connection: a body refused unread is then dropped with its connection
    // instead of being read as the next request, and no idle connection holds a worker (and
    // stop()) waiting for one. A connection that sends nothing is closed after 2 s.
    http_.set_keep_alive_max_count(1);
    http_.set_keep_alive_timeout(2);
    // Should a body ever reach the library's own reading, the same limit holds there.
    http_.set_payload_max_length(kMaxBody);
    http_.set_pre_routing_handler(
        [](const httplib::Request& req, httplib::Response& res) { return admitRequest(req, res, kMaxBody); });
    // A client that waits for "100 Continue" before sending its body is refused instead.
    http_.set_expect_100_continue_handler([](const httplib::Request& req, httplib::Response& res) {
        return admitRequest(req, res, kMaxBody) == httplib::Server::HandlerResponse::Handled ? res.status
                                                                                             : 100;
    });
    http_.Post("/", reading(&Server::serveVersion));
    http_.Post("/api", reading(&Server::serveApi));
    http_.set_error_handler([](const httplib::Request&, httplib::Response& res) {
        if (res.body.empty()) res.set_content(errorText(res.status), "text/plain");
    });
    http_.set_logger([this](const httplib::Request& req, const httplib::Response& res) {
        log(req.method + " " + req.target + " -> " + std::to_string(res.status));
    });
}

Server::~Server() {
    stop();
    if (thread_.joinable()) thread_.join();
}

int Server::bind(int port) {
    errno = 0;
    if (port == 0)
        port_ = http_.bind_to_any_port("127.0.0.1");
    else
        port_ = http_.bind_to_port("127.0.0.1", port) ? port : -1;
    // The library gives no reason, but the failed call (bind, listen, socket) left it in errno.
    const int failure = errno;
    if (port_ > 0) {
        bindError_.clear();
        // The library listens with a backlog of 5: a burst of connections beyond what it has
        // accepted yet would have its connects dropped and retried a second later. Listening
        // again on the socket raises the backlog.
        ::listen(listenSocket_, SOMAXCONN);
    } else {
        port_ = -1;
        bindError_ = failure ? std::strerror(failure) : "unknown failure";
    }
    return port_;
}

void Server::run() {
    http_.listen_after_bind();
}

int Server::start(int port) {
    if (bind(port) < 0) return -1;
    thread_ = std::thread([this] { run(); });
    // stop() is only heard once the accept loop runs.
    while (!http_.is_running()) std::this_thread::yield();
    return port_;
}

void Server::stop() {
    http_.stop();
}

std::string Server::baseUrl() const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/";
}

void Server::setLog(LogSink sink) {
    std::lock_guard lock(logMutex_);
    log_ = std::move(sink);
}

void Server::log(const std::string& line) {
    // Targets, versions and bodies are the caller's bytes: made printable, a line stays one
    // line, and nothing in it reaches a terminal as a command.
    const std::string printable = engine::log::printable(line);
    std::lock_guard lock(logMutex_);
    if (log_) log_(printable);
}

httplib::Server::HandlerWithContentReader Server::reading(Serve serve) {
    return [this, serve](const httplib::Request& req, httplib::Response& res,
                         const httplib::ContentReader& body) {
        httplib::Request full = req;
        if (readBody(req, body, kMaxBody, full, res)) (this->*serve)(full, res);
    };
}

void Server::serveVersion(const httplib::Request& req, httplib::Response& res) {
    // Only the query counts: a form body must not stand in for it.
    httplib::Params query;
    if (auto q = req.target.find('?'); q != std::string::npos)
        httplib::detail::parse_query_text(req.target.substr(q + 1), query);
    auto asked = query.find("version");
    if (asked == query.end() || asked->second.empty()) {
        res.status = 400;
        res.set_content("missing version", "text/plain");
        return;
    }
    // Whatever a caller posts here, its secrets stay out of the log.
    log("version \"" + asked->second + "\" asked with body \"" + SecretMask::text(req.body) + "\"");
    res.set_content(version_.reply(baseUrl()), "application/json; charset=utf-8");
}

}  // namespace standin
