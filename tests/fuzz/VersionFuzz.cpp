// The version reply, through the start-up: the start scene's bootstrap fills its bar, asks
// the version address (a local server that answers with the input, status 200) through the
// HTTP client, fills the version object and launches, as the client starts.
//
// Properties, beyond surviving under the sanitizers:
// - "UPDATE_VERSION_CONFIG_FINISH" is raised at most once, and exactly when the game part
//   was launched; then the reply, read as UTF-8 with each ill-formed sequence replaced, was a
//   JSON object (nested at most kMaxJsonDepth deep);
// - a launched bootstrap goes 3 s later; one that did not launch stays, its bar full (after a
//   launch, the agreement window shows both agreements of the reply);
// - no pass key, ID name or number or platform id of the reply, and never the signing key,
//   stands in the log.
#include <chrono>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "app/StartScene.h"
#include "core/Bootstrap.h"
#include "core/CoreComponents.h"
#include "core/GameEventManager.h"
#include "core/HotFixGameStart.h"
#include "core/Settings.h"
#include "core/VersionModel.h"
#include "engine/Engine.h"
#include "engine/Launcher.h"
#include "engine/Preferences.h"
#include "engine/http/HttpTransport.h"
#include "framework/ModuleHelper.h"
#include "framework/ModuleManager.h"
#include "screens/GameRoot.h"
#include "screens/GameXYView.h"

namespace {

int finished = 0;
std::string baselineLog;

fuzz::LocalServer& server() {
    static fuzz::LocalServer s;
    return s;
}

struct Outcome {
    bool launched = false;
    bool bootstrapLeft = false;
    float bar = 0;
};

Outcome start(std::string_view reply) {
    auto& eng = engine::Engine::instance();
    eng.reset();
    finished = 0;
    // A reset empties the buses.
    GameEventManager::AddEventListener("UPDATE_VERSION_CONFIG_FINISH",
                                       {engine::Owner::none(), [](const EventValue&) { ++finished; }});
    HotFixGameStart::IsAwake = false;
    VersionModel::getInstance().data = std::make_shared<VersionDataVo>();
    server().answer(200, std::string(reply));
    auto bootstrap = buildBootstrap(1080, 1920);
    eng.advance(0.6);  // the bar fills in 0.5 s, then the request goes
    auto& http = engine::HttpTransport::instance();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (http.pending() > 0) {
        if (std::chrono::steady_clock::now() > deadline) fuzz::fail("the version request never ended");
        http.wait(std::chrono::milliseconds(20));
        eng.runFrame(0);
    }
    Outcome out;
    out.bar = bootstrap->prograssbar ? bootstrap->prograssbar->fillAmount() : -1;
    out.launched = engine::Launcher::instance().launched();
    eng.advance(3.5);
    out.bootstrapLeft = eng.findRoot("Bootstrap") != nullptr;
    // The agreements of the reply reach the screen in the agreement window, as the login
    // window opens it.
    if (out.launched) {
        ModuleHelper::getInstance().initModule();
        for (const char* agreement : {"yhxy", "ysxy"}) {
            ModuleManager::OpenModule(WinEnum::Game_Public_XYView);
            if (auto xy = ModuleManager::GetWindow<GameXYView>(WinEnum::Game_Public_XYView))
                xy->setXy(agreement);
            eng.advance(0.1);
        }
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::log::setStderrEnabled(false);
    Settings::current().sign_key = fuzz::kSignKey;
    Settings::current().sign_suffix = fuzz::kSignSuffix;
    Settings::current().version_url = server().url("?version=");
    engine::Preferences::instance().open(fuzz::scratchDir() + "/prefs");
    registerCoreComponents();
    GameRoot::install();
    engine::log::Capture log;
    for (const char* reply : {"{}", "[]", "<html>", R"({"Code":"x"})", R"({"Msg":null,"x":1})"}) start(reply);
    baselineLog = log.all();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view reply = fuzz::asText(data, size);
    fuzz::setInput(reply);
    engine::log::Capture log;
    const Outcome out = start(reply);
    fuzz::check(finished <= 1, "the finish event was raised " + std::to_string(finished) + " times");
    fuzz::check((finished == 1) == out.launched, "the finish event and the launch disagree");
    if (out.launched)
        // The HTTP client reads the body as UTF-8, each ill-formed sequence replaced.
        fuzz::check(fuzz::oracleParse(engine::decodeUtf8(reply)).is_object(),
                    "launched on a reply that is no object");
    fuzz::check(out.bootstrapLeft == !out.launched,
                "the bootstrap stayed after a launch, or went without one");
    fuzz::check(out.bar == 1.f, "the bar is not full after the fetch");
    fuzz::expectNoSecretLogged(reply, log, baselineLog);
    fuzz::expectNoSigningKeyLogged(reply, log);
    return 0;
}
