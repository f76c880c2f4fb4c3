#pragma once
// The device's key-value store: integers, floats and texts by key, kept in a JSON file.
// Every change is saved at once and atomically (temporary file, flush, rename), so an
// interrupted save leaves the previous file intact. A corrupt file is moved aside with a
// logged error and the store starts empty. A file that is there but cannot be read is no
// corrupt file: its values may be the player's, so nothing is moved, written or replaced.
#include <filesystem>
#include <string>

#include "engine/Json.h"

namespace engine {

class Preferences {
  public:
    static Preferences& instance();

    // Opens (or creates) the store in `dataDir`; the file is dataDir/prefs.json. A file that
    // exists but cannot be read returns false with `error` ("cannot read FILE: REASON"; logged
    // when `error` is null) and leaves the store empty, in memory only.
    bool open(const std::filesystem::path& dataDir, std::string* error = nullptr);
    const std::filesystem::path& file() const { return file_; }

    // Absent keys, and keys holding another kind of value, read as 0, 0.0 or empty text.
    int getInt(const std::string& key) const;
    float getFloat(const std::string& key) const;
    std::string getString(const std::string& key) const;
    bool hasKey(const std::string& key) const;

    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setString(const std::string& key, const std::string& value);
    void deleteKey(const std::string& key);
    void deleteAll();

  private:
    Preferences() = default;
    bool load(std::string& error);
    void save();

    std::filesystem::path file_;
    Json values_ = Json::object();
    bool saveFailureSaid_ = false;  // a folder that cannot be written is said once per open
};

// The default per-user data folder: $XDG_DATA_HOME/reelcity, else ~/.local/share/reelcity.
std::filesystem::path defaultDataDir();

}  // namespace engine
