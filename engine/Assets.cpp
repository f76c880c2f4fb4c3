#include "engine/Assets.h"

#include <fstream>
#include <sstream>

#include "engine/Log.h"

namespace engine::assets {
namespace {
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

std::optional<Json> readJson(const std::string& relative) {
    auto text = readText(relative, {".json"});
    if (!text) return std::nullopt;
    Json j = Json::parse(*text, nullptr, false);
    if (j.is_discarded()) {
        log::error("asset " + relative + " is not valid JSON");
        return std::nullopt;
    }
    return j;
}

}  // namespace engine::assets
