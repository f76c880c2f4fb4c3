// The preferences file as the start reads it: the input is prefs.json in the data folder,
// opened by the preferences store, then read by the start-up's readers (the local version,
// the device id) and written back by a save.
//
// Properties, beyond surviving under the sanitizers:
// - a file that is a JSON object (nested at most kMaxJsonDepth deep) is kept, and each of
//   its text members reads back as it stands; any other file is moved aside with exactly
//   one error line, and the store starts empty;
// - after a save the file is a JSON object again, and opening it again logs nothing.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzSupport.h"
#include "core/VersionModel.h"
#include "engine/Engine.h"
#include "engine/Preferences.h"
#include "models/GameSysModel.h"

namespace {

std::filesystem::path folder() {
    return std::filesystem::path(fuzz::scratchDir()) / "prefs";
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::log::setStderrEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::asText(data, size);
    fuzz::setInput(text);
    engine::Engine::instance().reset();
    std::error_code ec;
    std::filesystem::remove_all(folder(), ec);
    std::filesystem::create_directories(folder());
    std::ofstream(folder() / "prefs.json", std::ios::binary).write(text.data(), std::streamsize(text.size()));

    engine::log::Capture log;
    auto& prefs = engine::Preferences::instance();
    prefs.open(folder());
    const engine::Json expected = fuzz::oracleParse(text);
    const bool kept = expected.is_object();
    fuzz::check(log.count("is corrupt") == (kept ? 0u : 1u), "a corrupt file logs one line, a good one none");
    fuzz::check(std::filesystem::exists(folder() / "prefs.json") == kept, "a corrupt file is moved aside");
    if (kept)
        for (const auto& [key, value] : expected.items())
            if (value.is_string())
                fuzz::check(prefs.getString(key) == value.get<std::string>(),
                            "the text of " + key + " reads back");

    VersionModel::getInstance().getLocalVersion();
    GameSysModel::getInstance().getDeviceId();
    prefs.setString("fuzz", "saved");
    std::ifstream in(folder() / "prefs.json", std::ios::binary);
    const std::string saved{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    fuzz::check(fuzz::oracleParse(saved).is_object(), "the saved file is a JSON object");
    log.clear();
    prefs.open(folder());
    fuzz::check(prefs.getString("fuzz") == "saved" && log.lines().empty(), "the saved file opens cleanly");
    return 0;
}
