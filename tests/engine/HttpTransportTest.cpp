/*
 * Checks the HTTP transport against a local server and against endpoints that fail in a chosen
 * way. A test posts a request with an owner and a completion, then runs engine frames until the
 * completion has been called; it is not expected inside post or abort. The recorded responses are
 * compared with what the server received and sent. Handlers that hold their answer keep a request
 * in flight while the test aborts it, resets the engine or posts another one.
 */
#include <gtest/gtest.h>

#include "DeadEndpoint.h"
#include "EngineFixture.h"
#include "LoopbackServer.h"
#include "engine/http/HttpTransport.h"

using engine::HttpRequest;
using engine::HttpResponse;
using engine::HttpState;
using engine::HttpTransport;
using namespace std::chrono_literals;

namespace {

using Form = std::vector<std::pair<std::string, std::string>>;

std::string repeat(const std::string& unit, size_t n) {
    std::string s;
    for (size_t i = 0; i < n; ++i) s += unit;
    return s;
}

// Every completion of one request, to check that it ran once and when.
struct Outcome {
    std::vector<HttpResponse> calls;
    // The returned function keeps a pointer to this object, so the Outcome must stay in place
    // until its request has ended or been dropped.
    HttpTransport::Completion completion() {
        return [this](const HttpResponse& r) { calls.push_back(r); };
    }
    bool done() const { return !calls.empty(); }
};

HttpRequest formRequest(std::string url, Form form) {
    HttpRequest r;
    r.url = std::move(url);
    r.form = std::move(form);
    return r;
}

}  // namespace

class HttpTransportTest : public EngineFixture {
  protected:
    HttpTransport& http() { return HttpTransport::instance(); }

    // Waits for the outcome, then runs a few more frames so a second call would show.
    void finish(Outcome& o) {
        ASSERT_TRUE(runUntil([&] { return o.done(); })) << "no completion";
        // This waits for the whole transport and not just for this request, so finish cannot be
        // used while another request is deliberately held open.
        ASSERT_TRUE(runUntil([&] { return http().pending() == 0; }));
        eng().runFrame(0.02);
        eng().runFrame(0.02);
        ASSERT_EQ(o.calls.size(), 1u) << "completion ran more than once";
    }

    // Each test gets its own server, so the request count starts at zero. As a member it is
    // destroyed after TearDown, and is therefore still there while the engine is being taken down.
    LoopbackServer server;
};

// The limit counts characters, not bytes: 256 CJK characters take 768 bytes and are still
// URL-encoded. One value above the limit switches all fields to multipart, including the short
// ones.
TEST_F(HttpTransportTest, FormIsUrlEncodedUpTo256CharactersAndMultipartFromThe257th) {
    struct Case {
        const char* name;
        Form form;
        bool multipart;
    };
    // This mixes a space, characters with a meaning in URL-encoded forms and non-ASCII text, so a
    // missing or doubled encoding step would change the value received.
    const std::string mixed = "a b&c=d+e%/?é中文";
    const Case cases[] = {
        {"short fields", {{"module", "Slot"}, {"spin_level", "3"}, {"odd", mixed}, {"empty", ""}}, false},
        {"256 ASCII", {{"a", repeat("x", 256)}}, false},
        {"257 ASCII", {{"a", repeat("x", 257)}}, true},
        {"256 CJK (768 bytes)", {{"a", repeat("中", 256)}}, false},
        {"257 CJK", {{"a", repeat("中", 257)}}, true},
        {"one long value makes the whole form multipart",
         {{"first", "1"}, {"long", repeat("y", 300)}, {"odd", mixed}, {"empty", ""}},
         true},
        {"no fields", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The server is shared by all cases of this test, so each case counts from here to show
        // that it sent exactly one request.
        const size_t before = server.requestCount();
        Outcome o;
        http().post(formRequest(server.url("form"), c.form), engine::Owner::none(), o.completion());
        finish(o);
        ASSERT_EQ(o.calls[0].state, HttpState::Completed) << o.calls[0].detail;
        EXPECT_EQ(o.calls[0].status, 200);

        auto reqs = server.requests();
        ASSERT_EQ(reqs.size(), before + 1);
        const auto& got = reqs.back();
        EXPECT_EQ(got.method, "POST");
        EXPECT_EQ(got.path, "/form");
        EXPECT_EQ(got.multipart, c.multipart) << got.contentType;
        if (!c.multipart) {
            EXPECT_EQ(got.contentType, "application/x-www-form-urlencoded");
        }
        Form received;
        for (auto& f : got.fields) received.emplace_back(f.name, f.value);
        // Comparing the whole list also checks the order of the fields and that an empty value is
        // kept.
        EXPECT_EQ(received, c.form);
        // With an Expect header the client could wait for an interim answer before sending the
        // body, so none may be sent.
        EXPECT_EQ(got.header("Expect"), "");
    }
}

// With a raw body the text and its content type arrive unchanged and nothing is parsed as a form
// field. The address has a query but no path, and the server must see "/" as the path.
TEST_F(HttpTransportTest, RawBodyIsSentAsItIs) {
    HttpRequest r;
    r.url = server.url("?version=tapcheck");
    r.body = HttpRequest::Body::Raw;
    r.raw = "Field Value";
    r.rawContentType = "text/plain; charset=utf-8";
    Outcome o;
    http().post(r, engine::Owner::none(), o.completion());
    finish(o);
    EXPECT_EQ(o.calls[0].state, HttpState::Completed);
    auto got = server.requests().at(0);
    EXPECT_EQ(got.method, "POST");
    EXPECT_EQ(got.path, "/");
    EXPECT_EQ(got.queryValue("version"), "tapcheck");
    EXPECT_EQ(got.body, "Field Value");
    EXPECT_EQ(got.contentType, "text/plain; charset=utf-8");
    EXPECT_TRUE(got.fields.empty());
}

// Completed means that a response arrived, whatever its status: 404 and 500 end in the same state
// as 200, and the caller has to look at the status.
TEST_F(HttpTransportTest, ReportsStatusAndBodyOfEveryResponse) {
    struct Case {
        int status;
        std::string body;
    };
    const Case cases[] = {
        {200, ""}, {200, "[{\"action_key\":\"K\"}]"}, {500, "internal 错误"}, {404, ""}, {302, "moved"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        // The handler captures the case by value because it is kept by the server beyond this
        // call.
        server.handle("/reply", [c](const LoopbackServer::Request&, httplib::Response& res) {
            res.status = c.status;
            if (c.status == 302) res.set_header("Location", "/elsewhere");
            res.set_content(c.body, "text/plain");
        });
        Outcome o;
        http().post(formRequest(server.url("reply"), {{"k", "v"}}), engine::Owner::none(), o.completion());
        finish(o);
        EXPECT_EQ(o.calls[0].state, HttpState::Completed);
        EXPECT_EQ(o.calls[0].status, c.status);
        EXPECT_EQ(o.calls[0].body, c.body);
    }
    // Redirects are reported, not followed.
    for (auto& r : server.requests()) EXPECT_NE(r.path, "/elsewhere");
}

// Each kind of failure has its own state, and in all of them the status is 0, the body is empty
// and the detail says why.
TEST_F(HttpTransportTest, FailuresEndOnceInTheirOwnState) {
    struct Case {
        const char* name;
        DeadEndpoint::Kind kind;
        HttpState expected;
    };
    const Case cases[] = {
        {"refused", DeadEndpoint::Kind::Refusing, HttpState::Error},
        {"connection never made", DeadEndpoint::Kind::NeverAccepting, HttpState::ConnectionTimedOut},
        {"no answer", DeadEndpoint::Kind::NeverAnswering, HttpState::TimedOut},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeadEndpoint dead(c.kind);
        HttpRequest r = formRequest(dead.url("api"), {{"k", "v"}});
        r.connectTimeout = 300ms;
        // The total limit is longer than the connect limit, so a connection that is never
        // made is reported as such and not as an overall time-out.
        r.totalTimeout = c.kind == DeadEndpoint::Kind::NeverAnswering ? 300ms : 2000ms;
        Outcome o;
        http().post(r, engine::Owner::none(), o.completion());
        // Even a failure that is known quickly is delivered in a later frame, so callers can rely
        // on post returning first.
        EXPECT_FALSE(o.done()) << "completion ran inside post";
        finish(o);
        EXPECT_EQ(o.calls[0].state, c.expected) << o.calls[0].detail;
        EXPECT_EQ(o.calls[0].status, 0);
        EXPECT_EQ(o.calls[0].body, "");
        EXPECT_FALSE(o.calls[0].detail.empty());
    }
}

// Here the connection is made and the request is read, but the answer is late. That must count
// against the total limit, and the text "late" must not reach the caller.
TEST_F(HttpTransportTest, ServerThatHoldsItsAnswerPastTheTotalLimitTimesOut) {
    server.handle("/slow", [this](const LoopbackServer::Request&, httplib::Response& res) {
        server.holdUntilReleased();
        res.set_content("late", "text/plain");
    });
    HttpRequest r = formRequest(server.url("slow"), {});
    r.totalTimeout = 300ms;
    Outcome o;
    http().post(r, engine::Owner::none(), o.completion());
    finish(o);
    EXPECT_EQ(o.calls[0].state, HttpState::TimedOut);
    EXPECT_EQ(o.calls[0].body, "");
    // The handler is still blocked at this point and has to be let go before the server is
    // destroyed.
    server.release();
}

// The limit is inclusive: 1000 bytes pass and 1001 fail. Chunked answers carry no length up front,
// so there the excess can only be noticed while the body is coming in. No partial body is handed
// over.
TEST_F(HttpTransportTest, ABodyAboveTheRequestsLimitEndsAsAnErrorNamingTheLimit) {
    struct Case {
        const char* name;
        size_t size;
        bool announced;  // with a Content-Length, else sent in chunks
        HttpState expected;
    };
    const Case cases[] = {
        {"at the limit", 1000, true, HttpState::Completed},
        {"at the limit, in chunks", 1000, false, HttpState::Completed},
        {"one byte more", 1001, true, HttpState::Error},
        {"one byte more, in chunks", 1001, false, HttpState::Error},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.handle("/big", [c](const LoopbackServer::Request&, httplib::Response& res) {
            const std::string body(c.size, 'x');
            if (c.announced) return res.set_content(body, "text/plain");
            // The provider has its own copy of the body because it can run after the handler has
            // returned.
            res.set_chunked_content_provider("text/plain", [body](size_t, httplib::DataSink& sink) {
                // The body goes out in pieces of 100 bytes. With 1001 bytes the eleventh piece is
                // a single byte, and that byte is the one that breaks the limit.
                for (size_t at = 0; at < body.size(); at += 100)
                    sink.write(body.data() + at, std::min<size_t>(100, body.size() - at));
                sink.done();
                return true;
            });
        });
        HttpRequest r = formRequest(server.url("big"), {});
        r.maxBodyBytes = 1000;
        Outcome o;
        http().post(r, engine::Owner::none(), o.completion());
        finish(o);
        EXPECT_EQ(o.calls[0].state, c.expected) << o.calls[0].detail;
        if (c.expected == HttpState::Completed) {
            EXPECT_EQ(o.calls[0].body.size(), c.size);
        } else {
            EXPECT_EQ(o.calls[0].body, "");
            EXPECT_EQ(o.calls[0].detail, "response body larger than the limit of 1000 bytes");
        }
    }
}

// Most of these addresses carry the real server's port, so a request sent in spite of the bad form
// could show up in the final count.
TEST_F(HttpTransportTest, AddressThatIsNotAnAbsoluteHttpUrlIsRefusedWithNothingSent) {
    const std::string port = std::to_string(server.port());
    const std::string bad[] = {
        "",
        "api",
        "/api",
        "127.0.0.1:" + port + "/api",
        "ftp://127.0.0.1:" + port + "/",
        "file:///etc/hostname",
        "http://",
        "http://127.0.0.1:" + port + "/a b",
        "http://127.0.0.1:" + port + std::string("/\0x", 3),
    };
    for (const std::string& url : bad) {
        SCOPED_TRACE(url);
        Outcome o;
        http().post(formRequest(url, {{"k", "v"}}), engine::Owner::none(), o.completion());
        EXPECT_FALSE(o.done()) << "completion ran inside post";
        finish(o);
        EXPECT_EQ(o.calls[0].state, HttpState::Error);
        EXPECT_NE(o.calls[0].detail.find("invalid address"), std::string::npos) << o.calls[0].detail;
    }
    EXPECT_EQ(server.requestCount(), 0u);
    // An empty result means that the address is accepted. The scheme is matched without regard to
    // case.
    EXPECT_EQ(HttpTransport::checkUrl(server.url("api?x=1")), "");
    EXPECT_EQ(HttpTransport::checkUrl("HTTPS://example.invalid/"), "");
}

TEST_F(HttpTransportTest, CompletionsArriveInTheOrderRequestsFinish) {
    server.handle("/slow", [this](const LoopbackServer::Request&, httplib::Response& res) {
        server.holdUntilReleased();
        res.set_content("slow", "text/plain");
    });
    server.handle("/fast", [](const LoopbackServer::Request&, httplib::Response& res) {
        res.set_content("fast", "text/plain");
    });
    std::vector<std::string> order;
    auto record = [&](const HttpResponse& r) { order.push_back(r.body); };
    http().post(formRequest(server.url("slow"), {}), engine::Owner::none(), record);
    // The slow request must have reached the server before the fast one is posted; otherwise the
    // test would not show that the later request overtook it.
    ASSERT_TRUE(runUntil([&] { return server.requestCount() == 1; }));
    http().post(formRequest(server.url("fast"), {}), engine::Owner::none(), record);
    ASSERT_TRUE(runUntil([&] { return !order.empty(); }));
    EXPECT_EQ(order, std::vector<std::string>{"fast"});
    // Only now can the held handler answer, so "slow" comes second although it was posted first.
    server.release();
    ASSERT_TRUE(runUntil([&] { return order.size() == 2; }));
    EXPECT_EQ(order, (std::vector<std::string>{"fast", "slow"}));
}

TEST_F(HttpTransportTest, AbortEndsARequestOnceAndAsynchronously) {
    server.handle("/held",
                  [this](const LoopbackServer::Request&, httplib::Response&) { server.holdUntilReleased(); });
    Outcome held;
    auto id = http().post(formRequest(server.url("held"), {}), engine::Owner::none(), held.completion());
    // Waiting for the server to see the request makes sure that the abort hits one that is really
    // in flight.
    ASSERT_TRUE(runUntil([&] { return server.requestCount() == 1; }));
    http().abort(id);
    EXPECT_FALSE(held.done()) << "completion ran inside abort";
    // The request ends on this side while the server is still holding its handler, so an abort
    // does not wait for an answer.
    finish(held);
    EXPECT_EQ(held.calls[0].state, HttpState::Aborted);

    // Aborting a request that has already ended changes nothing.
    Outcome quick;
    auto quickId =
        http().post(formRequest(server.url("quick"), {}), engine::Owner::none(), quick.completion());
    finish(quick);
    http().abort(quickId);
    http().abort(id);
    eng().runFrame(0.02);
    EXPECT_EQ(quick.calls.size(), 1u);
    EXPECT_EQ(quick.calls[0].state, HttpState::Completed);
    EXPECT_EQ(held.calls.size(), 1u);
    server.release();
}

// Two kinds of pending work are dropped: a request waiting at the server, and a refused one whose
// completion has not been delivered yet.
TEST_F(HttpTransportTest, ResetDropsRequestsInFlightAndTheTransportStillWorks) {
    server.handle("/held",
                  [this](const LoopbackServer::Request&, httplib::Response&) { server.holdUntilReleased(); });
    Outcome held, refused;
    http().post(formRequest(server.url("held"), {}), engine::Owner::none(), held.completion());
    ASSERT_TRUE(runUntil([&] { return server.requestCount() == 1; }));
    http().post(formRequest("nowhere", {}), engine::Owner::none(), refused.completion());
    eng().reset();
    EXPECT_EQ(http().pending(), 0u);
    // The late answer is let through after the reset, and the frames that follow give it a chance
    // to reach the old completion, which must not happen.
    server.release();
    eng().advance(0.1);
    EXPECT_FALSE(held.done());
    EXPECT_FALSE(refused.done());

    Outcome after;
    http().post(formRequest(server.url("after"), {}), engine::Owner::none(), after.completion());
    finish(after);
    EXPECT_EQ(after.calls[0].state, HttpState::Completed);
}

// Both addresses are invalid, so both completions become due without a server. The exception from
// the first must be caught and logged before the second runs.
TEST_F(HttpTransportTest, ThrowingCompletionIsLoggedAndOthersStillRun) {
    Outcome second;
    http().post(formRequest("bad address", {}), engine::Owner::none(),
                [](const HttpResponse&) { throw std::runtime_error("boom"); });
    http().post(formRequest("also bad", {}), engine::Owner::none(), second.completion());
    finish(second);
    EXPECT_TRUE(log.containsError("boom"));
}

// Ownership is tested with a game object and with a token. `kept` is posted for the same object as
// `byObject`, so in spite of its name it is dropped too.
TEST_F(HttpTransportTest, ACompletionWhoseOwnerIsGoneWhenTheRequestEndsIsDropped) {
    auto object = engine::GameObject::create("screen");
    auto token = std::make_shared<int>(0);
    Outcome kept, byObject, byToken;
    http().post(formRequest(server.url("a"), {}), object.get(), byObject.completion());
    http().post(formRequest(server.url("b"), {}), engine::Owner::token(token), byToken.completion());
    http().post(formRequest(server.url("c"), {}), object.get(), kept.completion());
    engine::GameObject::destroyImmediate(object.get());  // gone before any frame polls
    // This releases the last reference the test holds. The completion is then dropped, so the
    // transport must not keep the token alive itself.
    token.reset();
    // The requests still go out and end; only the completions of gone owners are dropped.
    ASSERT_TRUE(runUntil([&] { return http().pending() == 0; }));
    EXPECT_EQ(server.requestCount(), 3u);
    EXPECT_FALSE(byObject.done());
    EXPECT_FALSE(byToken.done());
    EXPECT_FALSE(kept.done());

    // As a counter-check, a request whose owner still exists does get its completion.
    auto alive = engine::GameObject::create("other");
    Outcome heard;
    http().post(formRequest(server.url("d"), {}), alive.get(), heard.completion());
    finish(heard);
    EXPECT_TRUE(heard.done());
}
