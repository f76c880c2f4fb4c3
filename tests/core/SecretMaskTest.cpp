/*
 * Feeds replies, forms and log lines to SecretMask::text and compares the complete output, so a
 * change outside the secret values fails as well as a secret left in. The table covers the syntax:
 * JSON members, form pairs, and either of them nested or encoded inside the other. The remaining
 * tests check that a masked reply still parses, which names count, how deep nesting is followed,
 * and that large bodies and fully escaped names are handled.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "core/SecretMask.h"
#include "engine/Json.h"

namespace {

struct Case {
    const char* what;
    std::string in;
    std::string out;
};

}  // namespace

// A name must match as a whole, so my_pass_key and pass_key2 are left alone, but it may be written
// with JSON or percent escapes, and the output keeps that spelling. server_time and server_imei
// are secret only as form names; as JSON members they stay.
TEST(SecretMask, MasksTheSecretMembersAndPairsAndLeavesTheRest) {
    const Case cases[] = {
        {"reply row",
         R"([{"action_key":"DATA_USER","action_data":{"user_id":42,"pass_key":"k3y","id_name":"张三"}}])",
         R"([{"action_key":"DATA_USER","action_data":{"user_id":42,"pass_key":"***","id_name":"***"}}])"},
        {"the platform user id of a login, reply and form",
         R"({"user_id":1,"platform_uid":"4b1d-77"} platform_uid=4b1d-77&device_id=uid)",
         R"({"user_id":1,"platform_uid":"***"} platform_uid=***&device_id=uid)"},
        {"blanks around the colon", "{\"id_number\" :\n \"110101199003077777\"}",
         "{\"id_number\" :\n \"***\"}"},
        {"escaped quote inside the value", R"({"pass_key":"a\"b\\","x":1})", R"({"pass_key":"***","x":1})"},
        {"number value", R"({"id_number":110101199003077777,"x":1})", R"({"id_number":"***","x":1})"},
        {"object value", R"({"pass_key":{"a":[1,2]},"x":1})", R"({"pass_key":"***","x":1})"},
        {"null and empty stay", R"({"pass_key":null,"id_name":""})", R"({"pass_key":null,"id_name":""})"},
        {"only exact names", R"({"pass_key2":"a","my_pass_key":"b","pass_keys":"c"})",
         R"({"pass_key2":"a","my_pass_key":"b","pass_keys":"c"})"},
        {"the name as a value is no member", R"({"field":"pass_key","v":"x"})",
         R"({"field":"pass_key","v":"x"})"},
        {"JSON inside a string", R"({"action_data":"{\"pass_key\":\"k3y\",\"n\":1}"})",
         R"({"action_data":"{\"pass_key\":\"***\",\"n\":1}"})"},
        {"inner escaped quote", R"({"d":"{\"pass_key\":\"a\\\"b\",\"n\":1}"})",
         R"({"d":"{\"pass_key\":\"***\",\"n\":1}"})"},
        {"number inside a string", R"({"d":"{\"id_number\":123,\"n\":1}"})",
         R"({"d":"{\"id_number\":\"***\",\"n\":1}"})"},
        {"cut-off value", R"({"pass_key":"k3y)", R"({"pass_key":"***)"},
        {"form pairs", "module=User&pass_key=k3y&server_time=0f8f-aa&server_imei=ABCD&version=1.01",
         "module=User&pass_key=***&server_time=***&server_imei=***&version=1.01"},
        {"form pair at the start and in a page", "id_number=1101 <p>user_id=1&id_name=x</p>",
         "id_number=*** <p>user_id=1&id_name=***</p>"},
        {"form inside a JSON text", R"({"echo":"pass_key=k3y&x=1","e2":"x;server_imei=AB"})",
         R"({"echo":"pass_key=***&x=1","e2":"x;server_imei=***"})"},
        {"form names inside longer names", "my_pass_key=1&pass_key2=2", "my_pass_key=1&pass_key2=2"},
        {"server_time is a clock in a reply", R"({"server_time":1700000000,"server_imei":"x"})",
         R"({"server_time":1700000000,"server_imei":"x"})"},
        {"names written with escapes, as the parser reads them",
         R"({"pass\u005fkey":"k3y","\u0069d_name":"x","id_numbe\u0072":12,"pass\u005Fkey":"k"})",
         R"({"pass\u005fkey":"***","\u0069d_name":"***","id_numbe\u0072":"***","pass\u005Fkey":"***"})"},
        {"an escaped name inside a JSON text", R"({"d":"{\"pass\\u005fkey\":\"k3y\"}"})",
         R"({"d":"{\"pass\\u005fkey\":\"***\"}"})"},
        {"JSON three texts deep", R"({"a":"{\"b\":\"{\\\"pass_key\\\":\\\"k3y\\\"}\"}"})",
         R"({"a":"{\"b\":\"{\\\"pass_key\\\":\\\"***\\\"}\"}"})"},
        {"quotes written as \u0022 inside a text", R"({"d":"\u0022pass_key\u0022:\u0022k3y\u0022"})",
         R"({"d":"\"pass_key\":\"***\""})"},
        {"form names written with percent escapes", "pass%5Fkey=k3y&id%5fnumber=1101&server%5Fimei=AB&a=1",
         "pass%5Fkey=***&id%5fnumber=***&server%5Fimei=***&a=1"},
        {"a %u escape in a form name", "pass%u005Fkey=k3y&a=1", "pass%u005Fkey=***&a=1"},
        {"URL-encoded JSON in a form value", "data=%7B%22pass_key%22%3A%22k3y%22%7D&a=1",
         "data=%7B%22pass_key%22%3A%22%2A%2A%2A%22%7D&a=1"},
        {"URL-encoded JSON as a whole string value", R"({"t":"%7B%22pass_key%22%3A%22S3CR3T%22%7D"})",
         R"({"t":"%7B%22pass_key%22%3A%22%2A%2A%2A%22%7D"})"},
        {"URL-encoded JSON as the whole text", "%7B%22pass_key%22%3A%22S3CR3T%22%7D",
         "%7B%22pass_key%22%3A%22%2A%2A%2A%22%7D"},
        {"URL-encoded JSON encoded twice in a form value", "d=%257B%2522pass_key%2522%253A%2522k%2522%257D",
         "d=%257B%2522pass_key%2522%253A%2522%252A%252A%252A%2522%257D"},
        {"percent signs that hide nothing stay", R"({"p":"100%","q":"%41%zz"} 50%)",
         R"({"p":"100%","q":"%41%zz"} 50%)"},
        {"a form pair inside a form value", "a=b=pass_key=k3y&c=1", "a=b=pass_key=***&c=1"},
        {"a row's log line", "DATA_USER=============error:{\"pass_key\":\"k3y\"}",
         "DATA_USER=============error:{\"pass_key\":\"***\"}"},
        // Found by the reply fuzz target: a broken part turns which quotes open strings around.
        {"a member after broken quotes", R"({"a":"x"y","id_name":"张三"})", R"({"a":"x"y","id_name":"***"})"},
        {"a member inside what looks like a string", R"(["d-1[{"pass_key":"k3y"}]"])",
         R"(["d-1[{"pass_key":"***"}]"])"},
        // Found by the form fuzz target: a form parser reads a name up to a '*'.
        {"a form name glued to a '*'", "a=1*pass_key=k3y&b=2", "a=1*pass_key=***&b=2"},
        {"nothing to mask", "plain text, no secrets", "plain text, no secrets"},
        {"empty", "", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(SecretMask::text(c.in), c.out) << c.what;
}

TEST(SecretMask, AMaskedReplyStillParsesWithEveryOtherValueIntact) {
    engine::Json reply = engine::Json::parse(R"([
        {"action_key": "DATA_USER", "action_data": {"user_id": 7, "pass_key": "p\"q", "id_number": 12345,
                                                   "nick": "x \"pass_key\": y", "nested": "{\"id_name\":\"n\"}"}},
        {"action_key": "DATA_GAME_SYSTEM_INFO", "action_data": {"server_time": 1700000000}}
    ])");
    // Parsing the result is itself a check: a mask that upset the quotes or escapes would make
    // parse throw.
    engine::Json masked = engine::Json::parse(SecretMask::text(reply.dump()));
    const engine::Json& user = masked[0]["action_data"];
    EXPECT_EQ(user["user_id"], 7);
    EXPECT_EQ(user["pass_key"], "***");
    // The number 12345 comes back as a text, so a reader of masked replies cannot rely on the type
    // of a secret member.
    EXPECT_EQ(user["id_number"], "***");
    EXPECT_EQ(user["nick"], "x \"pass_key\": y") << "a name inside a text value is no member";
    EXPECT_EQ(engine::Json::parse(user["nested"].get<std::string>())["id_name"], "***");
    EXPECT_EQ(masked[1], reply[1]);
}

TEST(SecretMask, KnowsTheSecretMemberNames) {
    for (const char* name : {"pass_key", "id_name", "id_number"})
        EXPECT_TRUE(SecretMask::isSecretMember(name)) << name;
    // Names are case-sensitive, and server_time is not included because this answers for JSON
    // members, not for form pairs.
    for (const char* name : {"user_id", "Pass_key", "server_time", ""})
        EXPECT_FALSE(SecretMask::isSecretMember(name)) << name;
}

TEST(SecretMask, TextsNestedBeyondEightLevelsAreMaskedWhole) {
    // Each level a JSON text inside the string of the level above; past eight levels the
    // innermost string is hidden whole rather than read further.
    engine::Json inner = engine::Json::parse(R"({"pass_key":"k3y","note":"plain"})");
    // Twelve wraps put the secret well past the limit of eight.
    for (int level = 0; level < 12; ++level) inner = engine::Json{{"d", inner.dump()}};
    const std::string masked = SecretMask::text(inner.dump());
    EXPECT_EQ(masked.find("k3y"), std::string::npos) << masked;
    EXPECT_NE(masked.find("***"), std::string::npos);
    // "k3y" and "***" are equally long, so masking just the value would keep the size. A shorter
    // result shows that a whole nested text was replaced.
    EXPECT_LT(masked.size(), inner.dump().size());
}

TEST(SecretMask, ALargeFormLikeBodyHasEverySecretMaskedAndTheRestKept) {
    // 1.76 MB of pairs once took seconds (each replacement moved the rest of the text).
    std::string body;
    std::string expected;
    // The expected text grows along with the body, and the running number makes each secret
    // different, so a pair that was skipped or mixed up shows in the comparison.
    for (int i = 0; body.size() < 1760000; ++i) {
        const std::string n = std::to_string(i);
        body += "user_id=" + n + "&pass_key=PK" + n + "&id_number=ID" + n + "&";
        expected += "user_id=" + n + "&pass_key=***&id_number=***&";
    }
    EXPECT_EQ(SecretMask::text(body), expected);
}

// The longest names written wholly in escapes, a letter at a time, are still names.
TEST(SecretMask, NamesWrittenWhollyInEscapesAreMasked) {
    auto escaped = [](std::string_view name, const char* format) {
        std::string out;
        char one[8];
        for (char c : name) {
            // The cast keeps a char with its high bit set from being widened to a negative number
            // and printed with too many digits.
            std::snprintf(one, sizeof one, format, static_cast<unsigned char>(c));
            out += one;
        }
        return out;
    };
    for (std::string_view name : {"pass_key", "id_name", "id_number", "platform_uid"}) {
        const std::string in = "{\"" + escaped(name, "\\u%04x") + "\":\"k3y\",\"n\":1}";
        EXPECT_EQ(SecretMask::text(in), "{\"" + escaped(name, "\\u%04x") + "\":\"***\",\"n\":1}") << in;
    }
    // The form parser has its own list of names. For p the two formats give %u0070 and %70.
    for (std::string_view name : {"pass_key", "platform_uid", "server_time", "server_imei"})
        for (const char* format : {"%%u%04X", "%%%02X"}) {
            const std::string in = escaped(name, format) + "=k3y&a=1";
            EXPECT_EQ(SecretMask::text(in), escaped(name, format) + "=***&a=1") << in;
        }
}
