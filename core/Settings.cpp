#include "core/Settings.h"

#include <fstream>
#include <sstream>
#include <utility>

#include "engine/Preferences.h"

Settings& Settings::current() {
    static Settings s;
    return s;
}

std::filesystem::path Settings::defaultFile() {
    return std::filesystem::path(REELCITY_SOURCE_DIR) / "config" / "settings.json";
}

namespace {
bool readString(const engine::Json& j, const char* key, std::string& out, std::string& error) {
    if (!j.contains(key)) return true;
    if (!j[key].is_string()) {
        error = std::string("\"") + key + "\" must be a text";
        return false;
    }
    out = j[key].get<std::string>();
    return true;
}
// The signing key and suffix: 16 upper-case hexadecimal characters each.
bool isSigningText(const std::string& text) {
    if (text.size() != 16) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
    return true;
}
}  // namespace

std::optional<Settings> Settings::load(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read settings file " + file.string();
        return std::nullopt;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    std::string why;
    engine::Json j = engine::parseJson(ss.str(), &why);
    if (j.is_discarded() || !j.is_object()) {
        error = "settings file " + file.string() + " is not a JSON object" +
                (why.empty() ? "" : " (" + why + ")");
        return std::nullopt;
    }
    Settings s;
    s.raw = j;
    std::string dataDir;
    const bool dataDirGiven = j.contains("data_dir");
    if (!readString(j, "server", s.server, error) || !readString(j, "version_url", s.version_url, error) ||
        !readString(j, "sign_key", s.sign_key, error) ||
        !readString(j, "sign_suffix", s.sign_suffix, error) || !readString(j, "data_dir", dataDir, error)) {
        error = "settings file " + file.string() + ": " + error;
        return std::nullopt;
    }
    for (auto [name, value] : {std::pair{"sign_key", &s.sign_key}, std::pair{"sign_suffix", &s.sign_suffix}})
        if (!value->empty() && !isSigningText(*value)) {
            error = "settings file " + file.string() + ": \"" + name +
                    "\" must be 16 upper-case hexadecimal characters";
            return std::nullopt;
        }
    if (dataDirGiven && dataDir.empty()) {
        error = "settings file " + file.string() +
                ": \"data_dir\" is empty (leave it out for the default folder)";
        return std::nullopt;
    }
    s.data_dir = dataDirGiven ? std::filesystem::path(dataDir) : engine::defaultDataDir();
    return s;
}

bool Settings::checkForClient(std::string& error) const {
    if (sign_key.empty())
        error = "the setting \"sign_key\" is missing or empty (every request is signed with it)";
    else if (sign_suffix.empty())
        error = "the setting \"sign_suffix\" is missing or empty (every request is signed with it)";
    else if (!server.ends_with("/"))
        error = "the server address (\"server\" or --server) must end in \"/\"";
    else if (!version_url.ends_with("/?version="))
        error = "the version address (\"version_url\" or --version-url) must end in \"/?version=\"";
    else if (data_dir.empty())
        error = "the data folder (\"data_dir\" or --data-dir) is empty";
    else
        return true;
    return false;
}
