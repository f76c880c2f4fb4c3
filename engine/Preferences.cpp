/*
 * Keeps the whole store in one JSON object in memory and mirrors it to disk. open() picks the file
 * and load() fills the object; after that the getters read memory only, while each setter or
 * delete changes memory and then calls save(), which rewrites the complete file. An empty file_
 * means memory only: that is the state before open() and after an open that could not read its
 * file.
 */
#include "engine/Preferences.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "engine/Log.h"

namespace engine {

Preferences& Preferences::instance() {
    static Preferences prefs;
    return prefs;
}

std::filesystem::path defaultDataDir() {
    // A variable that is set but empty counts as unset, and the temporary folder is the last
    // resort.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "reelcity";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "reelcity";
    return std::filesystem::temp_directory_path() / "reelcity";
}

bool Preferences::open(const std::filesystem::path& dataDir, std::string* error) {
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec) log::error("preferences: cannot create " + dataDir.string() + ": " + ec.message());
    file_ = dataDir / "prefs.json";
    // Each open may report a save failure once more, since the folder may be a different one.
    saveFailureSaid_ = false;
    std::string why;
    if (load(why)) return true;
    // Nothing may be written over a file whose values could not be read.
    file_.clear();
    if (error)
        *error = why;
    else
        log::error("preferences: " + why);
    return false;
}

namespace {

// The whole file, or nothing with `error` set; a file that is not there reads as empty.
std::optional<std::string> readWhole(const std::filesystem::path& file, bool& absent, std::string& error) {
    absent = false;
    struct stat st {};
    // Not there, or under a path that is no folder: no file. Anything else (a folder that
    // may not be entered) hides a file that may be there.
    if (::stat(file.c_str(), &st) != 0 && (errno == ENOENT || errno == ENOTDIR)) {
        absent = true;
        return std::string();
    }
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = "cannot read " + file.string() + ": " + std::strerror(errno);
        return std::nullopt;
    }
    std::string text;
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n == 0) break;
        if (n < 0) {
            // A signal interrupted the read before any data came; trying again loses nothing.
            if (errno == EINTR) continue;
            // The message is built before the descriptor is closed, because close may change
            // errno.
            error = "cannot read " + file.string() + ": " + std::strerror(errno);
            ::close(fd);
            return std::nullopt;
        }
        text.append(buf, size_t(n));
    }
    ::close(fd);
    return text;
}

}  // namespace

bool Preferences::load(std::string& error) {
    // Emptied before reading, so that a failed or fresh open does not show values from a store
    // opened earlier.
    values_ = Json::object();
    bool absent = false;
    auto text = readWhole(file_, absent, error);
    if (!text) return false;
    if (absent) return true;
    std::string why = "not a JSON object";
    Json parsed = parseJson(*text, &why);
    // Text that parses to something other than an object, such as an array, is treated as corrupt
    // too, because all access here is by key.
    if (parsed.is_discarded() || !parsed.is_object()) {
        auto stamp = std::chrono::system_clock::now().time_since_epoch().count();
        auto aside = file_;
        // The clock count sets this name apart from those of earlier corrupt files, which a rename
        // to the same name would replace.
        aside += ".corrupt-" + std::to_string(stamp);
        std::error_code ec;
        std::filesystem::rename(file_, aside, ec);
        if (ec)
            log::error("preferences: " + file_.string() + " is corrupt (" + why + "); moving it to " +
                       aside.string() + " failed (" + ec.message() +
                       "), so it is left where it is; starting empty");
        else
            log::error("preferences: " + file_.string() + " is corrupt (" + why + "); moved to " +
                       aside.string() + " and starting empty");
        return true;
    }
    values_ = std::move(parsed);
    return true;
}

void Preferences::save() {
    if (file_.empty()) return;  // not opened: keep values in memory only
    // The temporary file sits beside the real one because rename cannot move a file across file
    // systems.
    auto tmp = file_;
    tmp += ".tmp";
    std::string text = values_.dump(2);
    // One line per open for a folder that cannot be written, however many saves follow.
    const auto failed = [&](const std::string& what) {
        if (saveFailureSaid_) return;
        saveFailureSaid_ = true;
        log::error("preferences: " + what +
                   "; nothing saved from now on is kept after this run, not even a new player id "
                   "(the next start will be a new player)");
    };
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        failed("cannot write " + tmp.string() + ": " + std::strerror(errno));
        return;
    }
    size_t off = 0;
    bool ok = true;
    while (off < text.size()) {
        // write may take fewer bytes than asked, so the loop goes on from off until the whole text
        // is out.
        ssize_t n = ::write(fd, text.data() + off, text.size() - off);
        if (n <= 0) {
            ok = false;
            break;
        }
        off += size_t(n);
    }
    // The flush must come before the rename, or a crash could leave the final name on data that
    // never reached the disk. `ok` stands last in both lines so that fsync and close run even
    // after a failed write; put first, it would skip close and leak the descriptor.
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    // The rename is tried only when every byte was written, flushed and closed; it replaces the
    // old file in one step.
    if (!ok || std::rename(tmp.c_str(), file_.c_str()) != 0) {
        failed("saving " + file_.string() + " failed (" + std::strerror(errno) +
               "); the previous contents are kept");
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
    // Nothing is converted between number kinds: after setInt(key, 3) this returns 0, and getInt
    // likewise returns 0 for a stored 3.0.
    if (it == values_.end() || !it->is_number_float()) return 0.f;
    return it->get<float>();
}

std::string Preferences::getString(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end() || !it->is_string()) return {};
    return it->get<std::string>();
}

// Tells a stored 0 or empty text from an absent key, which the getters cannot; the kind of value
// does not matter.
bool Preferences::hasKey(const std::string& key) const {
    return values_.contains(key);
}

void Preferences::setInt(const std::string& key, int value) {
    values_[key] = value;
    save();
}
void Preferences::setFloat(const std::string& key, float value) {
    // Stored as a floating value even when whole, so 1 is written as 1.0 and getFloat still
    // accepts it after a reload.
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
