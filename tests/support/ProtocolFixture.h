#pragma once
// A test fixture for code that talks to the game server: a loopback server answering
// "/api", the request context pointed at it, fixed signing settings, and a record of what
// the request and error hooks saw.
//
//   class UserModelTest : public ProtocolFixture {};
//   TEST_F(UserModelTest, Login) {
//       answer(R"([{"action_key":"DATA_USER","action_data":{"user_id":7}}])");
//       bool done = false;
//       UserModel::getInstance().API_login(..., engine::Owner::none(), [&] { done = true; });
//       ASSERT_TRUE(finish());
//       EXPECT_TRUE(done);
//       EXPECT_EQ(server.requests().at(0).field("module"), "User");
//   }
#include <functional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "LoopbackServer.h"
#include "core/Settings.h"
#include "engine/Json.h"

class ProtocolFixture : public EngineFixture {
  protected:
    static constexpr const char* kSignKey = "0123456789ABCDEF";
    static constexpr const char* kSignSuffix = "FEDCBA9876543210";

    void SetUp() override;
    void TearDown() override;

    // Every later request to "/api" is answered with this status and body.
    void answer(const std::string& body, int status = 200);
    // Runs frames until no request is in flight, then one more; false when that takes too long.
    bool finish();

    // MD5 of the text as 32 upper-case hexadecimal digits, computed here, apart from the
    // client's own helpers.
    static std::string md5Hex(const std::string& text);
    // The signature that the server expects for this nonce with kSignKey and kSignSuffix.
    static std::string expectedSignature(const std::string& nonce);

    LoopbackServer server;
    // How often the before-send hook ran, and how many requests the server had seen then.
    int sendBeforeRuns = 0;
    std::vector<size_t> requestsSeenByHook;
    int netErrors = 0;
    // The key and row of every "error_msg" row, as the error-row hook saw them.
    std::vector<std::string> errorRowKeys;
    std::vector<engine::Json> errorRows;

  private:
    Settings savedSettings_;
    bool savedDebug_ = true;
};
