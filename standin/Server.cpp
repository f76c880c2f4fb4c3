#include "standin/Server.h"

#include <iostream>
#include <random>

#include "core/SecretMask.h"
#include "engine/Log.h"
#include "standin/BuildingActions.h"
#include "standin/PlayerActions.h"
#include "standin/SlotActions.h"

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
    http_.set_socket_options([](socket_t sock) {
        int yes = 1;
        ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    // An idle client connection holds a server thread, and stop() waits for it.
    http_.set_keep_alive_timeout(2);
    http_.Post("/", [this](const httplib::Request& req, httplib::Response& res) { serveVersion(req, res); });
    http_.Post("/api", [this](const httplib::Request& req, httplib::Response& res) { api_.serve(req, res); });
    http_.set_error_handler([](const httplib::Request&, httplib::Response& res) {
        if (res.body.empty()) res.set_content("not found", "text/plain");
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
    if (port == 0)
        port_ = http_.bind_to_any_port("127.0.0.1");
    else
        port_ = http_.bind_to_port("127.0.0.1", port) ? port : -1;
    if (port_ <= 0) port_ = -1;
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
