#pragma once
// The stand-in's command line: --port N (0: any free port), --settings FILE (the client's
// settings file), --data DIR (the folder of its data files), --seed N (the seed of its
// random draws; a random one by default).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/Settings.h"

namespace standin {

struct Options {
    int port = 8600;
    std::filesystem::path settingsFile = Settings::defaultFile();
    std::filesystem::path dataDir = std::filesystem::path(REELCITY_SOURCE_DIR) / "standin" / "data";
    std::optional<uint32_t> seed;
    bool help = false;

    // Parses `args` (without the program name). On failure returns nothing and sets `error`.
    static std::optional<Options> parse(const std::vector<std::string>& args, std::string& error);
    static std::string usage();
};

}  // namespace standin
