// A server whose replies carry control bytes, on a real loopback socket: everything the
// client logs about them, on standard error and in the capture alike, is one line per call
// and nothing but printable text.
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>

#include "PrintableText.h"
#include "ProtocolFixture.h"
#include "core/GameConfig.h"
#include "framework/ModelHelper.h"
#include "models/UserModel.h"

using namespace std::string_literals;

namespace {

// Every trick at once: a forged line, a carriage return, a terminal title, colours, NUL,
// DEL, a C1 control and bytes that are no UTF-8.
const std::string kHostile =
    "busy\n[error] forged line\r[info] \x1b]0;owned\x07\x1b[31mred\x1b[0m\0\x7f\xc2\x9b\xff\xfe"s;

}  // namespace

class HostileReplyLogTest : public ProtocolFixture {
  protected:
    void SetUp() override {
        ProtocolFixture::SetUp();
        ModelHelper::getInstance().initModeListen();
        GameConfig::isDebug = true;  // the reply's own "http result=>" line too
    }
};

TEST_F(HostileReplyLogTest, ControlBytesInARepliedBodyLeaveOnlyPrintableLines) {
    const struct {
        const char* what;
        std::string body;
        int status;
        const char* fault;  // the line that quotes the body
    } cases[] = {
        {"a body that is not JSON", kHostile, 200,
         "is not JSON (syntax error at byte 1): busy\\x0a[error] forged"},
        {"an error page", kHostile, 500, "error:busy\\x0a[error] forged line\\x0d[info] \\x1b]0;owned\\x07"},
        {"a row that is no row, its bytes escaped in JSON",
         R"([{"action_key":"X\n[error] forged\u001b[31m\u0000"}])", 200, "row 0 has no \"action_data\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        answer(c.body, c.status);
        log.clear();
        std::ostringstream err;
        std::streambuf* saved = std::cerr.rdbuf(err.rdbuf());
        bool done = false;
        UserModel::getInstance().API_quickmake(engine::Owner::none(), [&] { done = true; });
        const bool finished = finish();
        std::cerr.rdbuf(saved);
        ASSERT_TRUE(finished);
        EXPECT_FALSE(done);

        EXPECT_EQ(log.count(c.fault), 1u) << log.all();
        const auto captured = log.lines();
        const auto written = splitLines(err.str());
        ASSERT_EQ(written.size(), captured.size()) << "one call, one line:\n" << err.str();
        for (size_t i = 0; i < written.size(); ++i) {
            const std::string prefix =
                captured[i].level == engine::log::Level::Error ? "[error] " : "[info] ";
            EXPECT_EQ(written[i], prefix + captured[i].text);
            EXPECT_TRUE(isOnePrintableLine(written[i])) << written[i];
        }
        EXPECT_EQ(err.str().find("forged line\n"), std::string::npos);
        EXPECT_EQ(err.str().find('\x1b'), std::string::npos);
    }
}
