#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "EngineFixture.h"
#include "standin/Server.h"

namespace {

using namespace std::chrono_literals;

// The deadline of every answer: far beyond what a working server needs, short of what a
// starved or waiting one takes.
constexpr auto kDeadline = 10s;

struct Answer {
    int status = 0;  // 0: no answer before the deadline, or none that reads as HTTP
    std::string body;
};

// A client connection of the test's own, to send what no HTTP client sends: half a request,
// a body announced and never sent, a request line that is no HTTP.
class RawClient {
  public:
    explicit RawClient(int port) : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(uint16_t(port));
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = fd_ >= 0 && ::connect(fd_, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0;
    }
    ~RawClient() {
        if (fd_ >= 0) ::close(fd_);
    }
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    bool connected() const { return connected_; }

    bool send(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t n = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (n <= 0) return false;
            bytes.remove_prefix(size_t(n));
        }
        return true;
    }

    // The answer: its head, then as many bytes of body as its Content-Length says.
    Answer answer() {
        std::string raw;
        size_t headEnd = std::string::npos;
        size_t wanted = std::string::npos;
        while (raw.size() < wanted) {
            const int got = receive(raw);
            if (got <= 0) return {};
            if (headEnd == std::string::npos && (headEnd = raw.find("\r\n\r\n")) != std::string::npos)
                wanted = headEnd + 4 + contentLength(raw.substr(0, headEnd));
        }
        Answer a;
        if (raw.rfind("HTTP/1.1 ", 0) == 0) a.status = std::atoi(raw.c_str() + 9);
        a.body = raw.substr(headEnd + 4);
        return a;
    }

    Answer exchange(std::string_view request) {
        if (!send(request)) return {};
        return answer();
    }

    // Whether the server closes the connection (before the deadline) once it has answered.
    bool closedByServer() {
        std::string rest;
        int got;
        while ((got = receive(rest)) > 0) {
        }
        return got == 0 && rest.empty();
    }

  private:
    static size_t contentLength(const std::string& head) {
        const std::string name = "\r\nContent-Length: ";
        const size_t at = head.find(name);
        return at == std::string::npos ? 0 : std::stoul(head.substr(at + name.size()));
    }

    // Appends what arrives; gives the bytes read, 0 at the end of the stream, -1 when
    // nothing came before the deadline.
    int receive(std::string& into) {
        pollfd p{fd_, POLLIN, 0};
        if (::poll(&p, 1, int(std::chrono::milliseconds(kDeadline).count())) <= 0) return -1;
        char buf[4096];
        const ssize_t n = ::recv(fd_, buf, sizeof buf, 0);
        if (n > 0) into.append(buf, size_t(n));
        return int(n);
    }

    int fd_;
    bool connected_ = false;
};

std::unique_ptr<standin::Server> startedServer() {
    std::string error;
    auto server = standin::Server::create(standin::Options{}, error);
    if (!server) ADD_FAILURE() << error;
    if (server && server->start(0) <= 0) ADD_FAILURE() << "the stand-in does not listen";
    if (server) server->setLog([](const std::string&) {});
    return server;
}

std::string post(const std::string& target, const std::string& headers, const std::string& body = "") {
    return "POST " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + headers + "\r\n" + body;
}

const std::string kTooLarge = std::to_string(standin::Server::kMaxBody + 1);

// One chunk of a chunked body.
std::string chunk(const std::string& data) {
    char size[32];
    std::snprintf(size, sizeof size, "%zx\r\n", data.size());
    return size + data + "\r\n";
}

}  // namespace

TEST(StandinServerTest, MissingOrBrokenFilesStopTheStartWithAMessage) {
    TempDir dir;
    std::ofstream(dir.path() / "version.json") << "[1, 2]";
    std::ofstream(dir.path() / "bad-settings.json") << "{ not json";
    struct Case {
        const char* name;
        standin::Options options;
        const char* message;
    };
    standin::Options missingSettings, brokenSettings, brokenData, missingData;
    missingSettings.settingsFile = dir.path() / "none.json";
    brokenSettings.settingsFile = dir.path() / "bad-settings.json";
    brokenData.dataDir = dir.path();
    missingData.dataDir = dir.path() / "none";
    const Case cases[] = {
        {"missing settings", missingSettings, "cannot read settings file"},
        {"broken settings", brokenSettings, "is not a JSON object"},
        {"version data not an object", brokenData, "is not a JSON object"},
        {"missing version data", missingData, "cannot read version data"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_EQ(standin::Server::create(c.options, error), nullptr);
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

TEST(StandinServerTest, APortInUseIsReportedWithTheReason) {
    std::string error;
    auto first = standin::Server::create(standin::Options{}, error);
    auto second = standin::Server::create(standin::Options{}, error);
    ASSERT_TRUE(first && second);
    int port = first->start(0);
    ASSERT_GT(port, 0);
    EXPECT_EQ(second->bind(port), -1);
    EXPECT_EQ(second->bindError(), "Address already in use");
}

// Whatever is refused is refused at once, without waiting for a body that no request of
// that kind has, and the answer's body names the refusal.
TEST(StandinServerTest, RefusalsComeAtOnceAndNameTheirError) {
    auto server = startedServer();
    ASSERT_TRUE(server);
    struct Case {
        const char* name;
        std::string request;
        int status;
        const char* body;
    };
    const Case cases[] = {
        {"no HTTP", "GARBAGE\r\n\r\n", 400, "bad request"},
        {"unknown method", "BREW / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", 400, "bad request"},
        {"GET", "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", 404, "not found"},
        {"PUT without a length", "PUT / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", 404, "not found"},
        {"PATCH without a length", "PATCH /api HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", 404, "not found"},
        {"DELETE", "DELETE /api HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", 404, "not found"},
        {"POST elsewhere", post("/apis", ""), 404, "not found"},
        {"PUT of a large body",
         "PUT /api HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " + kTooLarge + "\r\n\r\n", 404,
         "not found"},
        {"POST / without a version", post("/", ""), 400, "missing version"},
        {"POST of a large body", post("/api", "Content-Length: " + kTooLarge + "\r\n"), 413,
         "request too large"},
        {"a target too long", "GET /" + std::string(9000, 'a') + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", 414,
         "request target too long"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RawClient client(server->port());
        ASSERT_TRUE(client.connected());
        const Answer a = client.exchange(c.request);
        EXPECT_EQ(a.status, c.status);
        EXPECT_EQ(a.body, c.body);
    }
}

// A body announced above the limit is refused before any of it is sent, whatever its type,
// and the connection is closed: the body is never read, not even as a next request.
TEST(StandinServerTest, ABodyAboveTheLimitIsRefusedBeforeItIsSent) {
    auto server = startedServer();
    ASSERT_TRUE(server);
    struct Case {
        const char* target;
        const char* type;
        std::string length;
        const char* more = "";
    };
    const Case cases[] = {
        {"/api", "application/octet-stream", "1200000000"},
        {"/api", "application/octet-stream", kTooLarge},
        {"/api", "application/x-www-form-urlencoded", kTooLarge},
        {"/api", "multipart/form-data; boundary=b", kTooLarge},
        {"/?version=tapcheck", "text/plain", kTooLarge},
        // Refused in place of the "100 Continue" that the client waits for.
        {"/api", "application/octet-stream", "1200000000", "Expect: 100-continue\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.target) + " " + c.type + " " + c.length + " " + c.more);
        RawClient client(server->port());
        ASSERT_TRUE(client.connected());
        const Answer a =
            client.exchange(post(c.target, "Content-Type: " + std::string(c.type) +
                                               "\r\nContent-Length: " + c.length + "\r\n" + c.more));
        EXPECT_EQ(a.status, 413);
        EXPECT_EQ(a.body, "request too large");
        EXPECT_TRUE(client.closedByServer());
    }
    EXPECT_EQ(server->api().served(), 0u);
}

TEST(StandinServerTest, ABodyOfTheLimitIsRead) {
    auto server = startedServer();
    ASSERT_TRUE(server);
    RawClient client(server->port());
    ASSERT_TRUE(client.connected());
    const std::string body(standin::Server::kMaxBody, 'x');
    const Answer a = client.exchange(post(
        "/api",
        "Content-Type: application/octet-stream\r\nContent-Length: " + std::to_string(body.size()) + "\r\n",
        body));
    EXPECT_EQ(a.status, 403);
    EXPECT_EQ(a.body, "bad signature");
}

// A chunked body is read as it comes, and cut off as soon as it passes the limit: the
// server answers before the sender has finished.
TEST(StandinServerTest, AChunkedBodyIsCutOffAtTheLimit) {
    auto server = startedServer();
    ASSERT_TRUE(server);
    std::mutex mutex;
    std::vector<std::string> lines;
    server->setLog([&](const std::string& line) {
        std::lock_guard lock(mutex);
        lines.push_back(line);
    });
    const std::string chunked = "Content-Type: text/plain\r\nTransfer-Encoding: chunked\r\n";
    {
        SCOPED_TRACE("within the limit");
        RawClient client(server->port());
        ASSERT_TRUE(client.connected());
        const Answer a = client.exchange(
            post("/?version=tapcheck", chunked, chunk("Field ") + chunk("Value") + "0\r\n\r\n"));
        EXPECT_EQ(a.status, 200);
    }
    {
        SCOPED_TRACE("past the limit, never ended");
        RawClient client(server->port());
        ASSERT_TRUE(client.connected());
        std::string body;
        for (size_t sent = 0; sent <= standin::Server::kMaxBody; sent += 4096)
            body += chunk(std::string(4096, 'x'));
        const Answer a = client.exchange(post("/?version=tapcheck", chunked, body));
        EXPECT_EQ(a.status, 413);
        EXPECT_EQ(a.body, "request too large");
        EXPECT_TRUE(client.closedByServer());
    }
    std::lock_guard lock(mutex);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "version \"tapcheck\" asked with body \"Field Value\""),
              lines.end());
}

// Clients that connect and send half a request hold a worker each until the read timeout;
// there are workers enough that a request beside them is still answered.
TEST(StandinServerTest, HalfOpenConnectionsDoNotStarveARequest) {
    auto server = startedServer();
    ASSERT_TRUE(server);
    std::vector<std::unique_ptr<RawClient>> halfOpen;
    for (int i = 0; i < 64; ++i) {
        halfOpen.push_back(std::make_unique<RawClient>(server->port()));
        ASSERT_TRUE(halfOpen.back()->connected());
        ASSERT_TRUE(halfOpen.back()->send("POST /api HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Le"));
    }
    RawClient client(server->port());
    ASSERT_TRUE(client.connected());
    const Answer a = client.exchange(post("/?version=tapcheck", "Content-Length: 0\r\n"));
    EXPECT_EQ(a.status, 200);
    EXPECT_NE(a.body.find("GameServer"), std::string::npos);
    halfOpen.clear();  // before the server stops, which waits for its workers
}
