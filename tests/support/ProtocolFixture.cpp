#include "ProtocolFixture.h"

#include <openssl/evp.h>

#include "core/GameConfig.h"
#include "engine/http/HttpTransport.h"
#include "framework/ModelHelper.h"
#include "models/GameSysModel.h"
#include "screens/GameRoot.h"

void ProtocolFixture::SetUp() {
    EngineFixture::SetUp();
    GameRoot::install();
    savedSettings_ = Settings::current();
    savedDebug_ = GameConfig::isDebug;
    Settings::current().sign_key = kSignKey;
    Settings::current().sign_suffix = kSignSuffix;
    answer("[]");

    ModelHelper& helper = ModelHelper::getInstance();
    helper.initModelBase(
        server.url(), HttpFields{},
        [this] {
            ++sendBeforeRuns;
            requestsSeenByHook.push_back(server.requestCount());
        },
        [this] { ++netErrors; },
        [this](const std::string& key, const engine::Json& row) {
            errorRowKeys.push_back(key);
            errorRows.push_back(row);
        });
}

void ProtocolFixture::TearDown() {
    // The engine's reset puts the request context back, so that nothing that captured this
    // fixture outlives it.
    Settings::current() = savedSettings_;
    GameConfig::isDebug = savedDebug_;
    EngineFixture::TearDown();
}

void ProtocolFixture::answer(const std::string& body, int status) {
    server.handle("/api", [body, status](const LoopbackServer::Request&, httplib::Response& res) {
        res.status = status;
        res.set_content(body, "application/json; charset=utf-8");
    });
}

bool ProtocolFixture::finish() {
    if (!runUntil([] { return engine::HttpTransport::instance().pending() == 0; })) return false;
    eng().runFrame(0);
    return true;
}

std::string ProtocolFixture::md5Hex(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr);
    static const char* digits = "0123456789ABCDEF";
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) {
        hex += digits[digest[i] >> 4];
        hex += digits[digest[i] & 15];
    }
    return hex;
}

std::string ProtocolFixture::expectedSignature(const std::string& nonce) {
    return md5Hex(md5Hex(std::string(kSignKey) + kSignSuffix + nonce).substr(0, 10) + nonce);
}
