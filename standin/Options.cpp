/*
 * Reads the command line flag by flag over the struct's default values, so an option left out
 * keeps its default and a repeated one takes its last value. The first unknown flag or unusable
 * value ends the parse with nothing returned.
 */
#include "standin/Options.h"

#include "core/ArgReader.h"

namespace standin {

std::string Options::usage() {
    return "usage: reelcity-standin [--port N] [--settings FILE] [--data DIR] [--seed N]\n"
           "  --port 0 picks a free port; the first line of output names it.\n";
}

std::optional<Options> Options::parse(const std::vector<std::string>& args, std::string& error) {
    Options o;
    ArgReader in(args, error);
    while (in.next()) {
        const std::string& a = in.flag();
        std::string v;
        if (a == "--help" || a == "-h") {
            // Help is only noted and parsing goes on, so a bad flag after it still fails.
            o.help = true;
        } else if (a == "--port") {
            if (!in.value(v)) return std::nullopt;
            int port = -1;
            // An int holds more than a port may be, so the range is checked as well: 70000 is
            // refused, 0 accepted.
            if (!readNumber(v, port) || port < 0 || port > 65535) {
                in.refuse("a number from 0 to 65535", v);
                return std::nullopt;
            }
            o.port = port;
        } else if (a == "--settings") {
            if (!in.value(v)) return std::nullopt;
            o.settingsFile = v;
        } else if (a == "--data") {
            if (!in.value(v)) return std::nullopt;
            o.dataDir = v;
        } else if (a == "--seed") {
            if (!in.value(v)) return std::nullopt;
            uint32_t seed = 0;
            if (!readNumber(v, seed)) {
                in.refuse("a number from 0 to 4294967295", v);
                return std::nullopt;
            }
            // The seed stays unset without the flag, which keeps "no seed" distinct from a seed of
            // 0.
            o.seed = seed;
        } else {
            in.unknown();
            return std::nullopt;
        }
    }
    return o;
}

}  // namespace standin
