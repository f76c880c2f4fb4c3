#include "engine/Assets.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/Log.h"

namespace engine::assets {
namespace {

// "line L, column C" (both from 1, the column in characters) of the last character the
// parser read before it gave up: `byte` counts the bytes read, that one included.
std::string jsonErrorPlace(const std::string& text, size_t byte) {
    const size_t at = std::min(byte == 0 ? 0 : byte - 1, text.size());
    size_t line = 1, column = 1;
    for (size_t i = 0; i < at; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            ++column;  // a UTF-8 continuation byte adds no character
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// The parser's reason without its own prefix and place: "[json.exception.parse_error.101]
// parse error at line 3, column 0: syntax error ..." gives "syntax error ...".
std::string jsonErrorReason(const std::string& what) {
    auto place = what.find(" at line ");
    auto colon = place == std::string::npos ? what.find(": ") : what.find(": ", place);
    return colon == std::string::npos ? what : what.substr(colon + 2);
}
std::filesystem::path& rootRef() {
    static std::filesystem::path r = std::filesystem::path(REELCITY_SOURCE_DIR) / "assets";
    return r;
}
}  // namespace

void setRoot(const std::filesystem::path& root) {
    rootRef() = root;
}
const std::filesystem::path& root() {
    return rootRef();
}

bool rootReadable(std::string& error) {
    const auto& dir = rootRef();
    struct stat st {};
    int failure = 0;
    if (::stat(dir.c_str(), &st) != 0)
        failure = errno;
    else if (!S_ISDIR(st.st_mode))
        failure = ENOTDIR;
    else if (::faccessat(AT_FDCWD, dir.c_str(), R_OK | X_OK, AT_EACCESS) != 0)
        failure = errno;
    if (failure == 0) return true;
    error = "cannot read the assets folder " + dir.string() + ": " + std::strerror(failure);
    return false;
}

std::optional<std::filesystem::path> locate(const std::string& relative,
                                            std::initializer_list<const char*> extensions) {
    // Asset paths are relative and never climb out of the assets folder.
    std::filesystem::path rel(relative);
    if (rel.is_absolute()) return std::nullopt;
    for (auto& part : rel)
        if (part == "..") return std::nullopt;
    std::error_code ec;
    auto p = rootRef() / rel;
    if (std::filesystem::is_regular_file(p, ec)) return p;
    for (const char* ext : extensions) {
        auto q = p;
        q += ext;
        if (std::filesystem::is_regular_file(q, ec)) return q;
    }
    return std::nullopt;
}

std::optional<std::string> readText(const std::string& relative,
                                    std::initializer_list<const char*> extensions) {
    auto p = locate(relative, extensions);
    if (!p) return std::nullopt;
    std::ifstream in(*p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::optional<Json> readJson(const std::string& relative, std::string* error) {
    if (error) error->clear();
    auto text = readText(relative, {".json"});
    if (!text) return std::nullopt;
    std::string why;
    // Nested too deep, or a number beyond a double: the bounded parse's reason. A syntax
    // error: the place where the parser stopped and its own words (these are our own files).
    if (jsonDepth(*text) <= kMaxJsonDepth) {
        try {
            return Json::parse(*text);
        } catch (const Json::parse_error& e) {
            why = jsonErrorPlace(*text, e.byte) + ": " + jsonErrorReason(e.what());
        } catch (const Json::exception&) {
        }
    }
    if (why.empty()) parseJson(*text, &why);
    log::error("asset " + relative + " is not valid JSON: " + why);
    if (error) *error = why;
    return std::nullopt;
}

}  // namespace engine::assets
