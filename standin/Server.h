#pragma once
// The stand-in game server: HTTP on 127.0.0.1, serving what the client asks for.
//
// Endpoints:
//   POST /?version=V   the version configuration (VersionEndpoint); 400 without a version.
//   POST /api          the game API (GameApi): signed forms routed to registered actions;
//                      the account actions (PlayerActions), the spin, raid, ranking and
//                      wheel actions (SlotActions) and the city action (BuildingActions)
//                      are registered by create().
// Any other method or path is answered 404. Bodies are bounded by kMaxBody (RequestGate.h);
// each connection serves one request, on a worker of a pool of up to kMaxWorkers
// (WorkerPool.h), and a client silent for kIoTimeoutSeconds amid a request is dropped, so
// a few slow clients cannot hold every worker.
//
// Every request is reported as one line to the request log (method, target, status); the
// version request also names the version asked for and its body.
#include <httplib.h>

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "core/Settings.h"
#include "standin/GameApi.h"
#include "standin/GameState.h"
#include "standin/Options.h"
#include "standin/VersionEndpoint.h"

namespace standin {

class Server {
  public:
    using LogSink = std::function<void(const std::string& line)>;

    // Reads the settings file and the data files. On failure returns null and sets `error`.
    static std::unique_ptr<Server> create(const Options& options, std::string& error);
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // Binds 127.0.0.1:`port` (0: a free port). Returns the port, or -1 when it cannot bind.
    int bind(int port);
    // Serves until stop(). Call after bind().
    void run();
    // Binds and serves on a thread of its own until stop() or destruction; for tests.
    // Returns the port, or -1.
    int start(int port = 0);
    // Safe from any thread; the server stops taking requests and run() returns.
    void stop();

    // The most a request's body may carry, whatever its type.
    static constexpr size_t kMaxBody = 64 * 1024;
    // Connections served at once.
    static constexpr size_t kMaxWorkers = 128;
    // How long a read or a write of a request or answer may wait on the client.
    static constexpr int kIoTimeoutSeconds = 5;

    int port() const { return port_; }
    // Why the last bind() failed, in the system's words ("Address already in use").
    const std::string& bindError() const { return bindError_; }
    // "http://127.0.0.1:PORT/".
    std::string baseUrl() const;
    const Settings& settings() const { return settings_; }
    // The game API and its action registry; add actions before start() or run().
    GameApi& api() { return api_; }
    // The players, tables and clock behind the account actions (standin/PlayerActions.h).
    GameState& state() { return *state_; }
    // Runs `fn` on the game state while no action runs; how a test changes a player while
    // the server serves.
    void withState(const std::function<void(GameState&)>& fn) {
        api_.runAlone([&] { fn(*state_); });
    }

    // Where request lines go; standard output by default.
    void setLog(LogSink sink);

  private:
    Server(Settings settings, VersionEndpoint version, std::unique_ptr<GameState> state);
    void log(const std::string& line);
    void serveVersion(const httplib::Request& req, httplib::Response& res);
    void serveApi(const httplib::Request& req, httplib::Response& res) { api_.serve(req, res); }
    // A handler that reads the body (RequestGate.h), then hands the whole request to `serve`.
    using Serve = void (Server::*)(const httplib::Request&, httplib::Response&);
    httplib::Server::HandlerWithContentReader reading(Serve serve);

    Settings settings_;
    VersionEndpoint version_;
    GameApi api_;
    std::unique_ptr<GameState> state_;
    httplib::Server http_;
    std::thread thread_;
    int port_ = -1;
    std::string bindError_;
    socket_t listenSocket_ = INVALID_SOCKET;
    std::mutex logMutex_;
    LogSink log_;
};

}  // namespace standin
