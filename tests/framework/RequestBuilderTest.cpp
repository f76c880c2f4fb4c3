/*
 * Checks what RequestBuilder puts on the wire by reading the requests back from a loopback server.
 * A request starts from the caller's field table; the before-send hook runs, then module and
 * action from the key, the stored extra fields, a nonce, a signature and the version are added to
 * that same table, and the form is posted. The tests cover the order and values of these fields,
 * the refusal of clashing names, resending, and the hooks around building. The last test starts a
 * TLS server of its own to check that an untrusted certificate stops the exchange.
 */
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <regex>
#include <stdexcept>
#include <thread>

#include "ProtocolFixture.h"
#include "core/GameConfig.h"
#include "framework/BaseModel.h"
#include "framework/ModelHelper.h"
#include "framework/RequestBuilder.h"

namespace {

// The nonce must be a GUID in lower case, while the signature below is upper case. Both are used
// with regex_match, which accepts only a match of the entire text.
const std::regex kGuid("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
const std::regex kUpperHex32("[0-9A-F]{32}");

// Adds nothing of its own; it exists to reach the request() that models inherit.
class RequestModel : public BaseModel<RequestModel> {};

}  // namespace

class RequestBuilderTest : public ProtocolFixture {
  protected:
    // Sends one request and waits for it to be answered.
    LoopbackServer::Request sendOne(const std::string& key, HttpFields& datas) {
        // A test may send several requests, so the check below is for one more than before and not
        // for a fixed total.
        const size_t before = server.requestCount();
        // `datas` is taken by reference because the builder adds its fields to it, and callers
        // look at the table afterwards.
        RequestBuilder::request(key, datas, engine::Owner::none(), [this] { ++completions; });
        EXPECT_TRUE(finish());
        auto all = server.requests();
        EXPECT_EQ(all.size(), before + 1);
        // The check above does not stop the test, and back() on an empty list is undefined, so an
        // empty request is returned when none arrived.
        return all.empty() ? LoopbackServer::Request{} : all.back();
    }

    int completions = 0;
};

// Pins the two rounds of the signature to values computed outside the program. The case of the
// letters matters: the first hash is upper-cased before its first ten characters, DCC24A3971, are
// joined with the nonce and hashed again, and lower-case letters would give a different result.
TEST(RequestSignature, KnownAnswer) {
    // printf '%s' "0123456789ABCDEF""FEDCBA9876543210""0f8fad5b-d9cb-469f-a165-70867728950e" | md5sum
    //   -> dcc24a397107c0d0cf847363142dab53
    // printf '%s' "DCC24A3971""0f8fad5b-d9cb-469f-a165-70867728950e" | md5sum
    //   -> 64c44f754d125d38c0c8b12a9761285e
    EXPECT_EQ(RequestBuilder::signature("0123456789ABCDEF", "FEDCBA9876543210",
                                        "0f8fad5b-d9cb-469f-a165-70867728950e"),
              "64C44F754D125D38C0C8B12A9761285E");
}

TEST_F(RequestBuilderTest, TheFormOnTheWireCarriesTheCallerFieldsTheExtraFieldsAndAValidSignature) {
    ModelHelper::getInstance().setExtHash("user_id", int64_t{42});
    ModelHelper::getInstance().setExtHash("pass_key", "p4ss");
    struct Case {
        const char* what;
        std::string nickname;
        bool multipart;
    };
    // The short nickname holds non-ASCII text, a space, & and =, which break a URL-encoded form
    // unless they are escaped. The 300-character one makes the request go out as multipart.
    const Case cases[] = {{"URL-encoded", "阿明 & co=1", false}, {"multipart", std::string(300, 'n'), true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HttpFields datas{{"spin_level", 3}, {"nickname", c.nickname}};
        LoopbackServer::Request req = sendOne("Slot/result", datas);

        EXPECT_EQ(req.path, "/api");
        EXPECT_EQ(req.multipart, c.multipart);
        // The order is part of the check: the caller's fields, module and action, the extra
        // fields, then nonce, signature and version.
        EXPECT_EQ(req.fieldNames(),
                  (std::vector<std::string>{"spin_level", "nickname", "module", "action", "user_id",
                                            "pass_key", "server_time", "server_imei", "version"}));
        EXPECT_EQ(req.field("spin_level"), "3");
        EXPECT_EQ(req.field("nickname"), c.nickname);
        EXPECT_EQ(req.field("module"), "Slot");
        EXPECT_EQ(req.field("action"), "result");
        EXPECT_EQ(req.field("user_id"), "42");
        EXPECT_EQ(req.field("pass_key"), "p4ss");
        EXPECT_EQ(req.field("version"), "1.01");
        const std::string nonce = req.field("server_time").value_or("");
        const std::string sig = req.field("server_imei").value_or("");
        EXPECT_TRUE(std::regex_match(nonce, kGuid)) << nonce;
        EXPECT_TRUE(std::regex_match(sig, kUpperHex32)) << sig;
        EXPECT_EQ(sig, expectedSignature(nonce)) << "recomputed from the captured nonce";

        // The builder worked on the caller's table.
        EXPECT_EQ(datas.size(), 9u);
        EXPECT_EQ(HttpFields::textOf(*datas.find("server_time")), nonce);
    }
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(sendBeforeRuns, 2);
    // One request count per hook run: the server had seen 0 requests at the first and 1 at the
    // second, so neither run came after its own post.
    EXPECT_EQ(requestsSeenByHook, (std::vector<size_t>{0, 1})) << "the hook runs before the post";
}

TEST_F(RequestBuilderTest, EachRequestHasAFreshNonceAndNoPlayerFieldsBeforeLogin) {
    // Two tables are needed: the first call leaves its added names in its table, and a table that
    // already holds them is refused.
    HttpFields a, b;
    RequestBuilder::request("User/ad_data", a, engine::Owner::none(), [] {});
    RequestBuilder::request("User/ad_data", b, engine::Owner::none(), [] {});
    ASSERT_TRUE(finish());
    auto reqs = server.requests();
    ASSERT_EQ(reqs.size(), 2u);
    EXPECT_NE(reqs[0].field("server_time"), reqs[1].field("server_time"));
    EXPECT_NE(reqs[0].field("server_imei"), reqs[1].field("server_imei"));
    for (const auto& r : reqs) {
        EXPECT_EQ(r.fieldNames(),
                  (std::vector<std::string>{"module", "action", "server_time", "server_imei", "version"}));
        EXPECT_EQ(r.field("server_imei"), expectedSignature(r.field("server_time").value_or("")));
    }
}

TEST_F(RequestBuilderTest, TheKeySplitsIntoModuleAndActionOnlyForTwoOrThreeParts) {
    struct Case {
        std::string key;
        std::optional<std::string> module, action;
    };
    // The key is split at each slash and empty parts count. With two or three parts, the last two
    // become module and action, so "a//b" is "a", "", "b" and gives an empty module with action
    // "b". With one part or four, both fields are left out, which nullopt tells apart from an
    // empty text.
    const Case cases[] = {
        {"Slot/result", "Slot", "result"},
        {"index/user/login", "user", "login"},
        {"a", std::nullopt, std::nullopt},
        {"a/b/c/d", std::nullopt, std::nullopt},
        {"a//b", "", "b"},
        {"/x", "", "x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        HttpFields datas;
        LoopbackServer::Request req = sendOne(c.key, datas);
        EXPECT_EQ(req.field("module"), c.module);
        EXPECT_EQ(req.field("action"), c.action);
        EXPECT_TRUE(req.field("server_imei")) << "every key is still sent, signed";
    }
    EXPECT_EQ(completions, 6);
}

TEST_F(RequestBuilderTest, ATableHoldingANameTheBuilderAddsIsRefusedBeforeAnythingIsPosted) {
    // "user_id" clashes only because the builder has one to add, so the extra field must be set
    // for that case.
    ModelHelper::getInstance().setExtHash("user_id", int64_t{42});
    for (const char* name : {"version", "module", "action", "user_id", "server_time", "server_imei"}) {
        SCOPED_TRACE(name);
        const int hookRunsBefore = sendBeforeRuns;
        HttpFields datas{{name, "mine"}};
        bool completed = false;
        EXPECT_THROW(
            RequestBuilder::request("Slot/result", datas, engine::Owner::none(), [&] { completed = true; }),
            std::invalid_argument);
        EXPECT_EQ(sendBeforeRuns, hookRunsBefore + 1) << "the before-send hook has run";
        // Gives a request posted by mistake the chance to arrive before its absence is checked.
        ASSERT_TRUE(finish());
        EXPECT_FALSE(completed);
    }
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(RequestBuilderTest, AResentTableKeepsItsOwnModuleActionAndPlayerFields) {
    ModelHelper::getInstance().setExtHash("user_id", int64_t{42});
    // The table looks as it would after an earlier send: the key's fields and the player field are
    // already in it. With the resend flag these are neither refused nor added twice, while nonce,
    // signature and version are added new.
    HttpFields datas{{"module", "Slot"}, {"action", "result"}, {"user_id", "42"}};
    RequestBuilder::_request(
        "Slot/result", datas, engine::Owner::none(), [this] { ++completions; }, {}, true,
        /*isResendData=*/true);
    ASSERT_TRUE(finish());
    ASSERT_EQ(server.requestCount(), 1u);
    auto req = server.requests()[0];
    EXPECT_EQ(req.fieldNames(), (std::vector<std::string>{"module", "action", "user_id", "server_time",
                                                          "server_imei", "version"}));
    EXPECT_EQ(completions, 1);
}

TEST_F(RequestBuilderTest, TheExtraFieldsFollowTheirLatestValues) {
    ModelHelper& helper = ModelHelper::getInstance();
    helper.setExtHash("user_id", "1");
    helper.setExtHash("pass_key", "first");
    helper.setExtHash("user_id", "2");  // a later login replaces the value in its place
    HttpFields datas;
    auto req = sendOne("User/info", datas);
    // user_id still comes before pass_key although it was set again last: a new value keeps the
    // old position.
    EXPECT_EQ(req.fieldNames(), (std::vector<std::string>{"module", "action", "user_id", "pass_key",
                                                          "server_time", "server_imei", "version"}));
    EXPECT_EQ(req.field("user_id"), "2");

    // Without the table, storing a field is an error, but adding the stored fields to a request
    // quietly does nothing and returns the very table it was given.
    helper._extHash.reset();
    EXPECT_THROW(helper.setExtHash("user_id", "3"), std::logic_error);
    HttpFields plain;
    EXPECT_EQ(&RequestBuilder::addExtServerData(plain), &plain);
    EXPECT_TRUE(plain.empty()) << "no extra-field table, nothing added";
}

TEST_F(RequestBuilderTest, TheModelBaseSendsThroughTheBuilderAndAfterHookSeesTheKey) {
    std::vector<std::string> built;
    // Called with the full key, not its split parts, and while the server has still received
    // nothing.
    ModelHelper::getInstance()._sendAfterAction = [&](const std::string& key) {
        built.push_back(key);
        EXPECT_EQ(server.requestCount(), 0u) << "runs before the post";
    };
    bool done = false;
    RequestModel::getInstance().request("Slot/result", {{"spin_level", 5}}, engine::Owner::none(),
                                        [&] { done = true; });
    ASSERT_TRUE(finish());
    EXPECT_TRUE(done);
    EXPECT_EQ(built, std::vector<std::string>{"Slot/result"});
    ASSERT_EQ(server.requestCount(), 1u);
    EXPECT_EQ(server.requests()[0].field("spin_level"), "5");

    EXPECT_THROW(RequestModel::getInstance().request("Slot/result", {}, engine::Owner::none(), nullptr),
                 std::invalid_argument);
    // The count stays at 1 from the first request, so the null completion was rejected ahead of
    // the before-send hook.
    EXPECT_EQ(sendBeforeRuns, 1) << "a request without a completion is refused before anything runs";
}

TEST_F(RequestBuilderTest, TheSigningKeyIsASettingAndIsNotHandedOut) {
    // Changed at run time: the next request must be signed with this value, so the expected
    // signature is worked out from it by hand below.
    Settings::current().sign_key = "AAAAAAAAAAAAAAAA";
    HttpFields datas;
    auto req = sendOne("User/info", datas);
    const std::string nonce = req.field("server_time").value_or("");
    EXPECT_EQ(req.field("server_imei"),
              md5Hex(md5Hex("AAAAAAAAAAAAAAAA" + std::string(kSignSuffix) + nonce).substr(0, 10) + nonce));
    EXPECT_EQ(ModelHelper::getInstance().getSecretKey().find("AAAA"), std::string::npos);
}

// A TLS server whose certificate no authority signed: the client must not talk to it.
namespace {

// Makes a key and a certificate that vouches for itself. It owns both handles and frees them in
// its destructor.
struct SelfSigned {
    EVP_PKEY* key = nullptr;
    X509* cert = nullptr;
    SelfSigned() {
        key = EVP_RSA_gen(2048);
        cert = X509_new();
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
        X509_gmtime_adj(X509_getm_notBefore(cert), 0);
        // Valid from now for 3600 seconds, so the dates give no reason to refuse it.
        X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
        X509_set_pubkey(cert, key);
        X509_NAME* name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        // Issuer and subject are the same name, which makes it self-signed. The signature covers
        // the fields set so far, so signing must stay the last step.
        X509_set_issuer_name(cert, name);
        X509_sign(cert, key, EVP_sha256());
    }
    ~SelfSigned() {
        X509_free(cert);
        EVP_PKEY_free(key);
    }
};

}  // namespace

TEST_F(RequestBuilderTest, AnHttpsServerWithAnUntrustedCertificateIsNotTalkedTo) {
    SelfSigned identity;
    httplib::SSLServer tls(identity.cert, identity.key);
    ASSERT_TRUE(tls.is_valid());
    // Atomic because the handler runs on a server thread while the test reads the count.
    std::atomic<int> served{0};
    tls.Post("/api", [&](const httplib::Request&, httplib::Response& res) {
        ++served;
        res.set_content("[]", "application/json");
    });
    // The system picks a free port, so parallel runs do not collide. Binding comes before the
    // thread starts because the port is needed for the url.
    const int port = tls.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    std::thread thread([&] { tls.listen_after_bind(); });
    while (!tls.is_running()) std::this_thread::yield();

    ModelHelper::getInstance().baseUrl = "https://127.0.0.1:" + std::to_string(port) + "/";
    bool done = false;
    HttpFields datas;
    RequestBuilder::request("User/info", datas, engine::Owner::none(), [&] { done = true; });
    // The result is kept and checked only after the join. ASSERT_TRUE returns from the test, and
    // destroying a thread that is still joinable would end the whole program.
    const bool finished = finish();
    tls.stop();
    thread.join();

    ASSERT_TRUE(finished);
    EXPECT_FALSE(done);
    // The handler never ran, so the request was stopped before it was delivered and not merely its
    // answer ignored.
    EXPECT_EQ(served.load(), 0);
    EXPECT_EQ(netErrors, 1);
    EXPECT_TRUE(log.containsError("请求失败。。。。。返回"));
}
