/*
 * Checks parseJson for its depth limit, its error reasons and the order of object members, then
 * decodeUtf8 for its handling of ill-formed bytes. Failures are expected as a discarded value plus
 * a reason, not as an exception. The UTF-8 test runs the same bytes through the JSON writer, so
 * both must replace the same sequences.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Json.h"

using engine::Json;
using engine::parseJson;

namespace {

// Opens and closes depth arrays around nothing: nested(3) is "[[[]]]".
std::string nested(int depth) {
    return std::string(size_t(depth), '[') + std::string(size_t(depth), ']');
}

}  // namespace

TEST(Json, ParsesNestingUpToTheLimitAndRefusesDeeperWithAReason) {
    struct Case {
        std::string text;
        bool parses;
        // Empty when parsing succeeds, since the caller's string must then stay empty.
        const char* why;
    };
    // An object counts as a level like an array: one object around 127 arrays makes 128 and
    // passes, around 128 it makes 129 and fails. Byte positions count from 1, and a text that ends
    // too early is reported one past its end: byte 1 for the empty text, byte 17 for the 16-byte
    // one.
    const Case cases[] = {
        {nested(128), true, ""},
        {nested(129), false, "nested deeper than 128 levels"},
        {"{\"a\":" + nested(127) + "}", true, ""},
        {"{\"a\":" + nested(128) + "}", false, "nested deeper than 128 levels"},
        {"[\"" + std::string(500, '[') + "\"]", true, ""},  // brackets in a string do not count
        {"[\"\\\"" + std::string(500, '[') + "\"]", true, ""},
        {R"({"pass_key":"k3y)", false, "syntax error at byte 17"},
        {"", false, "syntax error at byte 1"},
        {"[1] [2]", false, "syntax error at byte 5"},
        {"[\"\xff\"]", false, "syntax error at byte 3"},
        // Found by the fuzz targets: the library throws another kind of error for these.
        {"[1e999]", false, "a number beyond the range of a double"},
        {"{\"a\":-1e999}", false, "a number beyond the range of a double"},
        {"[1e308, 99999999999999999999999]", true, ""},
    };
    for (const Case& c : cases) {
        // Cuts the label, as some cases hold hundreds of brackets.
        SCOPED_TRACE(c.text.substr(0, 40));
        std::string why;
        const Json j = parseJson(c.text, &why);
        EXPECT_EQ(!j.is_discarded(), c.parses);
        EXPECT_EQ(why, c.why) << "the reason never quotes the text";
    }
}

TEST(Json, ObjectsKeepTheArrivalOrderOfManyMembers) {
    // Members arrive in an order that no sorting would give; the keyed tables depend on it.
    const int n = 80000;
    std::string text = "{";
    for (int i = 0; i < n; ++i) {
        if (i) text += ',';
        // 7919 and 80000 share no factor, so the product modulo n takes each value from 0 to n-1
        // once: k0, k7919, k15838 and so on. The largest product, about 634 million, fits in an
        // int.
        text += "\"k" + std::to_string((i * 7919) % n) + "\":" + std::to_string(i);
    }
    text += ",\"k0\":-1}";  // a repeated name: the last value, in the first one's place
    const Json j = parseJson(text);
    ASSERT_TRUE(j.is_object());
    ASSERT_EQ(j.size(), size_t(n));
    int i = 0;
    for (const auto& [key, value] : j.items()) {
        // Stops at the first mismatch, where a non-fatal check could report thousands.
        ASSERT_EQ(key, "k" + std::to_string((i * 7919) % n));
        ASSERT_EQ(value, i == 0 ? -1 : i);
        ++i;
    }
    EXPECT_EQ(j.at("k7919"), 1);
    EXPECT_EQ(j.dump().substr(0, 20), "{\"k0\":-1,\"k7919\":1,\"");
}

TEST(Json, ObjectsChangeInPlaceAndEraseKeepingTheOthersOrder) {
    Json j = parseJson(R"({"c":1,"a":2,"b":3})");
    // The loop hands out references to the stored values, so each member is overwritten with its
    // own name.
    for (auto& [key, value] : j.items()) value = key;
    // A new key goes to the end, and erasing "a" closes the gap, which leaves c, b, d.
    j["d"] = 4;
    j.erase("a");
    EXPECT_EQ(j.dump(), R"({"c":"c","b":"b","d":4})");
    Json copy = j;
    EXPECT_EQ(copy, j);
    copy["c"] = 0;
    EXPECT_NE(copy, j);
    EXPECT_EQ(parseJson(R"({"x":1,"y":2})"), parseJson(R"({"x":1,"y":2})"));
    EXPECT_NE(parseJson(R"({"x":1,"y":2})"), parseJson(R"({"y":2,"x":1})")) << "order counts";
}

TEST(Json, DecodesUtf8WithOneReplacementPerIllFormedSequenceAsTheJsonWriterDoes) {
    struct Case {
        const char* what;
        std::string bytes;
        std::string text;
    };
    const std::string r = "\uFFFD";
    // A cut but so far valid prefix becomes one replacement, while bytes that cannot go together
    // get one each. E0 may not be followed by 80, so the overlong E0 80 AF gives three and, with
    // C0 AF before it, five in all.
    const Case cases[] = {
        {"empty", "", ""},
        {"well-formed, one to four bytes", "a玩\u00e9\U0001F600", "a玩\u00e9\U0001F600"},
        {"a byte that starts nothing", "a\xff!", "a" + r + "!"},
        {"a lone continuation byte", "\x80", r},
        {"a lead whose next byte starts again", "\xc3(", r + "("},
        {"a cut three-byte character at the end", "家\xe7\x8e", "家" + r},
        {"a cut four-byte character in the middle", "a\xf0\x9f\x98!", "a" + r + "!"},
        {"overlong forms, byte by byte", "\xc0\xaf\xe0\x80\xaf", r + r + r + r + r},
        {"a surrogate", "\xed\xa0\x80", r + r + r},
        {"beyond U+10FFFF", "\xf4\x90\x80\x80", r + r + r + r},
        {"the highest code point", "\xf4\x8f\xbf\xbf", "\xf4\x8f\xbf\xbf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(engine::decodeUtf8(c.bytes), c.text);
        // The stand-in server writes its answers with the writer's replacement.
        const std::string written = Json(c.bytes).dump(-1, ' ', false, Json::error_handler_t::replace);
        EXPECT_EQ(Json::parse(written).get<std::string>(), c.text);
    }
}
