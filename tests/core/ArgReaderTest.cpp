/*
 * Checks command-line parsing through a small flag loop like the one a program would write, and
 * number parsing through direct calls. The loop returns either the values it read or the error
 * text, so one table covers both outcomes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ArgReader.h"

namespace {
// Reads `args` as "--name VALUE" pairs and "--on" switches; gives the error, or the values
// read joined by "|".
std::string read(const std::vector<std::string>& args) {
    // The reader is given this string at construction and puts its message there when a step
    // fails, so the loop just returns it.
    std::string error, seen;
    ArgReader in(args, error);
    while (in.next()) {
        std::string v;
        if (in.flag() == "--on") {
            seen += "on|";
        } else if (in.flag() == "--name") {
            // This fails when the flag is the last argument: {"--on", "--name"} gives "--name
            // needs a value", and the "on|" collected before is dropped.
            if (!in.value(v)) return error;
            if (v == "bad") {
                // The caller decides what a good value is; the reader builds the message from the
                // current flag, the expected kind and the refused text.
                in.refuse("a good name", v);
                return error;
            }
            seen += v + "|";
        } else {
            in.unknown();
            return error;
        }
    }
    return seen;
}
}  // namespace

TEST(ArgReader, ReadsFlagsAndValuesAndNamesTheFlagInEveryError) {
    struct Case {
        std::vector<std::string> args;
        std::string result;
    };
    const Case cases[] = {
        {{}, ""},
        {{"--on", "--name", "a", "--on"}, "on|a|on|"},
        {{"--name", "--on"}, "--on|"},  // a value may look like a flag
        {{"--on", "--name"}, "--name needs a value"},
        {{"--name", "bad"}, "--name takes a good name, not \"bad\""},
        {{"--on", "a"}, "unknown flag \"a\""},
        {{"--name", "x", "--bogus", "y"}, "unknown flag \"--bogus\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        EXPECT_EQ(read(c.args), c.result);
    }
}

TEST(ArgReader, ANumberIsTheWholeTextWithinTheTypesRange) {
    int i = 7;
    EXPECT_TRUE(readNumber("65535", i));
    EXPECT_EQ(i, 65535);
    EXPECT_TRUE(readNumber("-3", i));
    EXPECT_EQ(i, -3);
    // 2147483648 is one above the largest 32-bit int. The others fail on form: empty, blanks at
    // either end, a plus sign, trailing text, a hex prefix or a fraction.
    for (const char* bad : {"", " 5", "5 ", "+5", "5x", "0x10", "2147483648", "1.5"}) {
        SCOPED_TRACE(bad);
        i = 7;
        EXPECT_FALSE(readNumber(bad, i));
        EXPECT_EQ(i, 7) << "a refused text leaves the number as it was";
    }
    double d = 0;
    EXPECT_TRUE(readNumber("2.5", d));
    EXPECT_DOUBLE_EQ(d, 2.5);
    EXPECT_TRUE(readNumber("1e3", d));
    EXPECT_DOUBLE_EQ(d, 1000);
    // A valid beginning is not enough: "2.5" would parse, but the leftover "s" refuses the whole
    // text.
    EXPECT_FALSE(readNumber("2.5s", d));
    EXPECT_FALSE(readNumber(".", d));
}
