#include "standin/Options.h"

#include <charconv>

namespace standin {

std::string Options::usage() {
    return "usage: reelcity-standin [--port N] [--settings FILE] [--data DIR] [--seed N]\n"
           "  --port 0 picks a free port; the first line of output names it.\n";
}

std::optional<Options> Options::parse(const std::vector<std::string>& args, std::string& error) {
    Options o;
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
            o.help = true;
        } else if (a == "--port") {
            if (!value(v)) return std::nullopt;
            int port = -1;
            auto r = std::from_chars(v.data(), v.data() + v.size(), port);
            if (r.ec != std::errc{} || r.ptr != v.data() + v.size() || port < 0 || port > 65535) {
                error = "--port takes a number from 0 to 65535, not \"" + v + "\"";
                return std::nullopt;
            }
            o.port = port;
        } else if (a == "--settings") {
            if (!value(v)) return std::nullopt;
            o.settingsFile = v;
        } else if (a == "--data") {
            if (!value(v)) return std::nullopt;
            o.dataDir = v;
        } else if (a == "--seed") {
            if (!value(v)) return std::nullopt;
            uint32_t seed = 0;
            auto r = std::from_chars(v.data(), v.data() + v.size(), seed);
            if (r.ec != std::errc{} || r.ptr != v.data() + v.size()) {
                error = "--seed takes a number from 0 to 4294967295, not \"" + v + "\"";
                return std::nullopt;
            }
            o.seed = seed;
        } else {
            error = "unknown flag \"" + a + "\"";
            return std::nullopt;
        }
    }
    return o;
}

}  // namespace standin
