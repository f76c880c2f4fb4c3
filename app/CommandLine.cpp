#include "app/CommandLine.h"

#include <charconv>

namespace {

bool parseScreen(const std::string& text, int& w, int& h) {
    auto x = text.find('x');
    if (x == std::string::npos) return false;
    auto a = text.substr(0, x), b = text.substr(x + 1);
    auto r1 = std::from_chars(a.data(), a.data() + a.size(), w);
    auto r2 = std::from_chars(b.data(), b.data() + b.size(), h);
    return r1.ec == std::errc{} && r1.ptr == a.data() + a.size() && r2.ec == std::errc{} &&
           r2.ptr == b.data() + b.size() && w > 0 && h > 0 && w <= 16384 && h <= 16384;
}

bool parseSeconds(const std::string& text, double& out) {
    auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    return r.ec == std::errc{} && r.ptr == text.data() + text.size() && out >= 0 && out < 1e9;
}

}  // namespace

std::string usageText() {
    return "usage: reelcity [--settings FILE] [--server URL] [--version-url URL] [--data-dir DIR]\n"
           "                [--screen WxH] [--headless] [--run-seconds S]\n";
}

std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& args, std::string& error) {
    // The settings file comes first so that the other flags override its values.
    std::filesystem::path settingsFile = Settings::defaultFile();
    for (size_t i = 0; i < args.size(); ++i)
        if (args[i] == "--settings") {
            if (i + 1 >= args.size()) {
                error = "--settings needs a file";
                return std::nullopt;
            }
            settingsFile = args[i + 1];
        }
    auto loaded = Settings::load(settingsFile, error);
    if (!loaded) return std::nullopt;

    CommandLine cl;
    cl.settings = std::move(*loaded);
    Settings& s = cl.settings;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            cl.help = true;
        } else if (a == "--headless") {
            s.headless = true;
        } else if (a == "--settings") {
            ++i;
        } else if (a == "--server") {
            if (!value(s.server)) return std::nullopt;
        } else if (a == "--version-url") {
            if (!value(s.version_url)) return std::nullopt;
        } else if (a == "--data-dir") {
            if (!value(v)) return std::nullopt;
            s.data_dir = v;
        } else if (a == "--screen") {
            if (!value(v)) return std::nullopt;
            if (!parseScreen(v, s.screen_width, s.screen_height)) {
                error = "--screen takes WIDTHxHEIGHT, such as 1080x1920, not \"" + v + "\"";
                return std::nullopt;
            }
        } else if (a == "--run-seconds") {
            if (!value(v)) return std::nullopt;
            if (!parseSeconds(v, s.run_seconds)) {
                error = "--run-seconds takes a number of seconds, not \"" + v + "\"";
                return std::nullopt;
            }
        } else if (a == "--window-scale") {
            if (!value(v)) return std::nullopt;
            if (!parseSeconds(v, cl.windowScale) || cl.windowScale <= 0 || cl.windowScale > 8) {
                error = "--window-scale takes a factor above 0 and at most 8, such as 0.5, not \"" + v + "\"";
                return std::nullopt;
            }
        } else if (a == "--screenshot") {
            if (!value(cl.screenshot)) return std::nullopt;
            if (cl.screenshot.empty()) {
                error = "--screenshot needs a file";
                return std::nullopt;
            }
        } else {
            error = "unknown flag \"" + a + "\"";
            return std::nullopt;
        }
    }
    return cl;
}
