// The stand-in's request log gets the caller's bytes (target, version, body): each request
// still writes its own lines, every one of them printable.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <mutex>
#include <string>
#include <vector>

#include "PrintableText.h"
#include "standin/Server.h"

using namespace std::string_literals;

namespace {

// Sends `request` as it stands on a connection of its own and reads until the server
// closes it; returns what came back.
std::string exchange(int port, const std::string& request) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return "";
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(uint16_t(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string reply;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
        ::send(fd, request.data(), request.size(), MSG_NOSIGNAL) == ssize_t(request.size())) {
        char buf[4096];
        for (ssize_t n; (n = ::recv(fd, buf, sizeof buf, 0)) > 0;) reply.append(buf, size_t(n));
    }
    ::close(fd);
    return reply;
}

std::string post(const std::string& target, const std::string& body) {
    return "POST " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n" +
           "Content-Type: text/plain\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

}  // namespace

class StandinLogLineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        server = standin::Server::create(standin::Options{}, error);
        ASSERT_TRUE(server) << error;
        server->setLog([this](const std::string& line) {
            std::lock_guard lock(mutex);
            lines.push_back(line);
        });
        ASSERT_GT(server->start(0), 0);
    }

    std::vector<std::string> taken() {
        std::lock_guard lock(mutex);
        return std::exchange(lines, {});
    }

    std::mutex mutex;
    std::vector<std::string> lines;
    // Declared after the lines it writes to, so that it stops first.
    std::unique_ptr<standin::Server> server;
};

TEST_F(StandinLogLineTest, HostileTargetsVersionsAndBodiesWriteOnePrintableLineEach) {
    const struct {
        const char* what;
        std::string request;
        std::vector<std::string> want;  // the lines, in order
    } cases[] = {
        {"a version that forges a line",
         post("/?version=%22%0A[fake]", "Field Value"),
         {"version \"\"\\x0a[fake]\" asked with body \"Field Value\"", "POST /?version=%22%0A[fake] -> 200"}},
        {"a body that forges a request line",
         post("/?version=1", "x\nGET /api -> 200\r\n"),
         {"version \"1\" asked with body \"x\\x0aGET /api -> 200\\x0d\\x0a\"", "POST /?version=1 -> 200"}},
        {"a version that sets the terminal's title",
         post("/?version=%1B]0;owned%07", ""),
         {"version \"\\x1b]0;owned\\x07\" asked with body \"\"", "POST /?version=%1B]0;owned%07 -> 200"}},
        {"a body with colours, NUL and bytes that are no UTF-8",
         post("/?version=2", "\x1b[31mred\0\xff\xc2\x9b"s),
         {"version \"2\" asked with body \"\\x1b[31mred\\x00\\xff\\xc2\\x9b\"", "POST /?version=2 -> 200"}},
        {"control bytes in the target itself", post("/x\x1b[2J\x7f", ""), {"POST /x\\x1b[2J\\x7f -> 404"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        taken();
        const std::string reply = exchange(server->port(), c.request);
        ASSERT_FALSE(reply.empty());
        const auto got = taken();
        EXPECT_EQ(got, c.want);
        for (const auto& line : got) EXPECT_TRUE(isOnePrintableLine(line)) << line;
    }
}
