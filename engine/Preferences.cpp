#include "engine/Preferences.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/Log.h"

namespace engine {

Preferences& Preferences::instance() {
    static Preferences prefs;
    return prefs;
}

std::filesystem::path defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "reelcity";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "reelcity";
    return std::filesystem::temp_directory_path() / "reelcity";
}

void Preferences::open(const std::filesystem::path& dataDir) {
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec) log::error("preferences: cannot create " + dataDir.string() + ": " + ec.message());
    file_ = dataDir / "prefs.json";
    load();
}

void Preferences::load() {
    values_ = Json::object();
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) return;
    std::ifstream in(file_, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    std::string why = "not a JSON object";
    Json parsed = parseJson(ss.str(), &why);
    if (parsed.is_discarded() || !parsed.is_object()) {
        auto stamp = std::chrono::system_clock::now().time_since_epoch().count();
        auto aside = file_;
        aside += ".corrupt-" + std::to_string(stamp);
        std::filesystem::rename(file_, aside, ec);
        log::error("preferences: " + file_.string() + " is corrupt (" + why + "); moved to " +
                   aside.string() + " and starting empty");
        return;
    }
    values_ = std::move(parsed);
}

void Preferences::save() const {
    if (file_.empty()) return;  // not opened: keep values in memory only
    auto tmp = file_;
    tmp += ".tmp";
    std::string text = values_.dump(2);
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) {
        log::error("preferences: cannot write " + tmp.string());
        return;
    }
    size_t off = 0;
    bool ok = true;
    while (off < text.size()) {
        ssize_t n = ::write(fd, text.data() + off, text.size() - off);
        if (n <= 0) {
            ok = false;
            break;
        }
        off += size_t(n);
    }
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    if (!ok || std::rename(tmp.c_str(), file_.c_str()) != 0) {
        log::error("preferences: saving " + file_.string() + " failed; the previous contents are kept");
        std::remove(tmp.c_str());
    }
}

int Preferences::getInt(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end() || !it->is_number_integer()) return 0;
    return it->get<int>();
}

float Preferences::getFloat(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end() || !it->is_number_float()) return 0.f;
    return it->get<float>();
}

std::string Preferences::getString(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end() || !it->is_string()) return {};
    return it->get<std::string>();
}

bool Preferences::hasKey(const std::string& key) const {
    return values_.contains(key);
}

void Preferences::setInt(const std::string& key, int value) {
    values_[key] = value;
    save();
}
void Preferences::setFloat(const std::string& key, float value) {
    values_[key] = double(value);
    if (!values_[key].is_number_float()) values_[key] = Json(double(value));
    save();
}
void Preferences::setString(const std::string& key, const std::string& value) {
    values_[key] = value;
    save();
}
void Preferences::deleteKey(const std::string& key) {
    values_.erase(key);
    save();
}
void Preferences::deleteAll() {
    values_ = Json::object();
    save();
}

}  // namespace engine
