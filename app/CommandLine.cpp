/*
 * Builds the client's settings from a file and the flags, in two passes over the arguments. The
 * first pass only looks for the settings file; the second applies the flags on top of the loaded
 * values. The combined result is checked once at the end, and any failure on the way returns
 * nothing.
 */
#include "app/CommandLine.h"

#include "core/ArgReader.h"

namespace {

// For "1080x1920" the x is at index 4, so "1080" goes to w and "1920" to h. Both must lie in 1 to
// 16384.
bool parseScreen(const std::string& text, int& w, int& h) {
    auto x = text.find('x');
    if (x == std::string::npos) return false;
    return readNumber(std::string_view(text).substr(0, x), w) &&
           readNumber(std::string_view(text).substr(x + 1), h) && w > 0 && h > 0 && w <= 16384 && h <= 16384;
}

// Accepts 0 but nothing negative; a NaN fails too, since its comparisons are false.
bool parseSeconds(const std::string& text, double& out) {
    return readNumber(text, out) && out >= 0 && out < 1e9;
}

}  // namespace

std::string usageText() {
    return "usage: reelcity [--settings FILE] [--server URL] [--version-url URL] [--data-dir DIR]\n"
           "                [--screen WxH] [--headless] [--run-seconds S] [--window-scale F]\n"
           "                [--screenshot FILE]\n";
}

std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& args, std::string& error) {
    // The settings file comes first so that the other flags override its values.
    std::filesystem::path settingsFile = Settings::defaultFile();
    for (size_t i = 0; i < args.size(); ++i)
        if (args[i] == "--settings") {
            // Without this test a trailing --settings would read past the end of args.
            if (i + 1 >= args.size()) {
                error = "--settings needs a file";
                return std::nullopt;
            }
            // When the flag is repeated, the last file wins.
            settingsFile = args[i + 1];
        }
    auto loaded = Settings::load(settingsFile, error);
    if (!loaded) return std::nullopt;

    CommandLine cl;
    cl.settings = std::move(*loaded);
    Settings& s = cl.settings;
    ArgReader in(args, error);
    while (in.next()) {
        const std::string& a = in.flag();
        std::string v;
        if (a == "--help" || a == "-h") {
            cl.help = true;
        } else if (a == "--headless") {
            s.headless = true;
        } else if (a == "--settings") {
            // The value must still be consumed, or the loop would take the file name for a flag.
            if (!in.value(v)) return std::nullopt;  // read above
        } else if (a == "--server") {
            if (!in.value(s.server)) return std::nullopt;
        } else if (a == "--version-url") {
            if (!in.value(s.version_url)) return std::nullopt;
        } else if (a == "--data-dir") {
            if (!in.value(v)) return std::nullopt;
            s.data_dir = v;
        } else if (a == "--screen") {
            if (!in.value(v)) return std::nullopt;
            if (!parseScreen(v, s.screen_width, s.screen_height)) {
                in.refuse("WIDTHxHEIGHT, such as 1080x1920", v);
                return std::nullopt;
            }
        } else if (a == "--run-seconds") {
            if (!in.value(v)) return std::nullopt;
            if (!parseSeconds(v, s.run_seconds)) {
                in.refuse("a number of seconds", v);
                return std::nullopt;
            }
        } else if (a == "--window-scale") {
            if (!in.value(v)) return std::nullopt;
            // Borrows the range test of parseSeconds and narrows it to above 0 and up to 8. An
            // explicit 0 is refused, as 0 is the default that means fitting the window to the
            // display.
            if (!parseSeconds(v, cl.windowScale) || cl.windowScale <= 0 || cl.windowScale > 8) {
                in.refuse("a factor above 0 and at most 8, such as 0.5", v);
                return std::nullopt;
            }
        } else if (a == "--screenshot") {
            if (!in.value(cl.screenshot)) return std::nullopt;
            // An empty name would otherwise pass for no screenshot at all.
            if (cl.screenshot.empty()) {
                error = "--screenshot needs a file";
                return std::nullopt;
            }
        } else {
            in.unknown();
            return std::nullopt;
        }
    }
    // Runs after the loop, because a flag may replace a value that came from the file.
    if (!s.checkForClient(error)) return std::nullopt;
    return cl;
}
