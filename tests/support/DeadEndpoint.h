#pragma once
// A loopback port that never answers an HTTP request, in one of three ways:
//   Refusing       a socket bound but not listening: a connection is refused at once.
//   NeverAccepting a listening socket whose accept queue is full (backlog 0, one connection
//                  parked in it): the kernel drops new connection attempts, so connecting
//                  hangs until the client's connect limit.
//   NeverAnswering a listening socket that is never accepted from: connections are made
//                  and the request is taken in, but no answer ever comes.
// The port stays reserved for the object's life, so no other test can take it.
#include <string>

class DeadEndpoint {
  public:
    enum class Kind { Refusing, NeverAccepting, NeverAnswering };

    explicit DeadEndpoint(Kind kind);
    ~DeadEndpoint();
    DeadEndpoint(const DeadEndpoint&) = delete;
    DeadEndpoint& operator=(const DeadEndpoint&) = delete;

    int port() const { return port_; }
    // "http://127.0.0.1:PORT/" followed by `path`.
    std::string url(const std::string& path = "") const;

  private:
    int listener_ = -1;
    int parked_ = -1;  // the connection that fills the queue of a NeverAccepting socket
    int port_ = 0;
};
