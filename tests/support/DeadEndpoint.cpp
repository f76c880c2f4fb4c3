/*
 * Reserves a loopback port and leaves its socket in the state the chosen kind needs: bound only,
 * listening with a full queue, or listening with room. Nothing here calls accept(), and the
 * sockets stay open until the destructor.
 */
#include "DeadEndpoint.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace {

sockaddr_in loopback(int port) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(uint16_t(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return a;
}

[[noreturn]] void fail(const char* what) {
    throw std::runtime_error(std::string("DeadEndpoint: ") + what);
}

}  // namespace

DeadEndpoint::DeadEndpoint(Kind kind) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (listener_ < 0) fail("socket");
    // Port 0 lets the kernel pick a free port; getsockname() reads back which one.
    sockaddr_in addr = loopback(0);
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) fail("bind");
    socklen_t len = sizeof addr;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    if (kind == Kind::Refusing) return;

    if (::listen(listener_, kind == Kind::NeverAccepting ? 0 : 64) != 0) fail("listen");
    if (kind == Kind::NeverAccepting) {
        // A backlog of 0 holds one finished connection; this one fills it.
        parked_ = ::socket(AF_INET, SOCK_STREAM, 0);
        // The kernel completes this connection by itself, so the blocking connect() returns
        // although nobody accepts.
        sockaddr_in to = loopback(port_);
        if (parked_ < 0 || ::connect(parked_, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0)
            fail("cannot fill the accept queue");
    }
}

DeadEndpoint::~DeadEndpoint() {
    if (parked_ >= 0) ::close(parked_);
    if (listener_ >= 0) ::close(listener_);
}

std::string DeadEndpoint::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/" + path;
}
