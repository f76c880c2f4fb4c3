/*
 * Checks that the parser and the usage text agree, by giving each listed flag to the parser alone
 * with a fitting value and then looking it up in the usage.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"

TEST(CommandLine, EveryFlagItTakesIsInTheUsage) {
    // Each flag with a value it accepts.
    const std::vector<std::vector<std::string>> flags = {
        {"--settings", Settings::defaultFile().string()},
        {"--server", "http://127.0.0.1:1/"},
        {"--version-url", "http://127.0.0.1:1/?version="},
        {"--data-dir", "/tmp/unused"},
        {"--screen", "720x1280"},
        {"--headless"},
        {"--run-seconds", "2"},
        {"--window-scale", "0.5"},
        {"--screenshot", "/tmp/unused.png"},
    };
    const std::string usage = usageText();
    for (const auto& args : flags) {
        SCOPED_TRACE(args.front());
        std::string error;
        EXPECT_TRUE(parseCommandLine(args, error)) << error;
        // Flags are looked up with their opening bracket; a mention without it does not count.
        EXPECT_NE(usage.find("[" + args.front()), std::string::npos) << usage;
    }
}
