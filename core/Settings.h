#pragma once
// The settings of one run: config/settings.json (or --settings FILE), then single values
// from the command line. The stand-in server reads the same file.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/Json.h"

struct Settings {
    std::string server;       // game server base address, ending in "/"
    std::string version_url;  // version endpoint, ending in "/?version="
    std::string sign_key;     // request signing key, 16 upper-case hex characters
    std::string sign_suffix;  // request signing suffix, 16 upper-case hex characters
    std::filesystem::path data_dir;
    int screen_width = 1080;
    int screen_height = 1920;
    bool headless = false;
    double run_seconds = 0;                     // 0: run until closed
    engine::Json raw = engine::Json::object();  // the whole file, for values read elsewhere

    // The settings in force for this process.
    static Settings& current();

    // Reads a settings file. On failure returns nothing and sets `error`. A "data_dir" left
    // out means the default folder; an empty one is refused.
    static std::optional<Settings> load(const std::filesystem::path& file, std::string& error);
    // What the client cannot run without, once the flags are applied: both signing texts,
    // a server address ending in "/", a version address ending in "/?version=" and a data
    // folder. False with `error` set for the first that is missing. The messages quote no
    // value, so a signing text put in the wrong place is not shown either.
    bool checkForClient(std::string& error) const;
    static std::filesystem::path defaultFile();
};
