// The settings file as the client reads it at start: `reelcity --settings FILE` (with its
// own data folder and headless), then the start scene built from the settings and a few
// frames of it, short of the version request.
//
// Properties, beyond surviving under the sanitizers:
// - the command line is refused with a message, or accepted, and only a JSON object
//   (nested at most kMaxJsonDepth deep) is accepted;
// - the signing key and suffix of the file stand neither in the message nor in the log.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "app/CommandLine.h"
#include "app/StartScene.h"
#include "core/Settings.h"
#include "engine/Engine.h"

namespace {

std::string baseline;

// The file's signing key and suffix, when they are texts long enough to tell.
std::vector<std::string> signingTexts(const engine::Json& file) {
    std::vector<std::string> out;
    if (!file.is_object()) return out;
    for (const char* name : {"sign_key", "sign_suffix"})
        if (auto it = file.find(name); it != file.end() && it->is_string() && it->size() >= fuzz::kMinSecret)
            out.push_back(it->get<std::string>());
    return out;
}

void startWith(std::string_view text, std::string& error, bool& accepted) {
    const auto file = std::filesystem::path(fuzz::scratchDir()) / "settings.json";
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(text.data(), std::streamsize(text.size()));
    const std::vector<std::string> args = {"--settings", file.string(), "--data-dir",
                                           fuzz::scratchDir() + "/data", "--headless"};
    error.clear();
    auto cl = parseCommandLine(args, error);
    accepted = bool(cl);
    if (!cl) return;
    const Settings saved = Settings::current();
    auto& eng = engine::Engine::instance();
    eng.reset();
    buildStartScene(cl->settings);
    eng.advance(0.3);  // the bar is still filling: no request yet
    eng.reset();
    Settings::current() = saved;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::log::setStderrEnabled(false);
    engine::log::Capture log;
    std::string error;
    bool accepted = false;
    for (const char* text : {"{}", "[]", R"({"server":1})", R"({"sign_key":"x"})", R"({"data_dir":"/"})"}) {
        startWith(text, error, accepted);
        baseline += error + "\n";
    }
    baseline += log.all();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::asText(data, size);
    fuzz::setInput(text);
    engine::log::Capture log;
    std::string error;
    bool accepted = false;
    startWith(text, error, accepted);
    fuzz::check(accepted == error.empty(), "a refusal without a message, or a message with an acceptance");
    const engine::Json file = fuzz::oracleParse(text);
    if (accepted) fuzz::check(file.is_object(), "accepted a settings file that is no JSON object");
    const std::vector<std::string> secrets = signingTexts(file);
    fuzz::expectNoneIn(error, secrets, text, baseline);
    fuzz::expectNoneIn(log.all(), secrets, text, baseline);
    return 0;
}
