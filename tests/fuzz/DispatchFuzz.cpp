// A game server's reply body, through the reply dispatch (ReplyHandler) and the 23 models
// listening on the model data bus, then the models' own readers of what the rows left. No
// window is registered (an error row's alert finds none), no frame runs: fast enough for
// thousands of inputs a second, where the reply target (ReplyFuzz.cpp) also draws the
// windows and runs their frames on each reply.
//
// Properties, beyond surviving under the sanitizers:
// - the request's completion runs exactly once when the body is a JSON array (nested at most
//   kMaxJsonDepth deep) of objects, each with an "action_key" that is not null and an
//   "action_data", none of them an "error_msg" row (a key that is no text goes by its text
//   and reaches no model); never otherwise;
// - no pass key, ID name or number or platform id of the body, and never the signing key,
//   stands in the log (the debug lines are on, so every reply is logged).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "ReplyOracle.h"
#include "core/GameConfig.h"
#include "core/Settings.h"
#include "engine/Engine.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "framework/ModelHelper.h"
#include "framework/ReplyHandler.h"
#include "screens/GameRoot.h"

namespace {

// Handles one body as a successful request's answer; gives how often the completion ran.
int handle(std::string_view body) {
    // A reset starts every model over and empties the buses and the request context, so no
    // input depends on another; the models are made again, each subscribing to its key.
    engine::Engine::instance().reset();
    ModelHelper::getInstance().initModelBase(
        "http://127.0.0.1:9/", HttpFields{}, [] {}, [] {}, [](const std::string&, const engine::Json&) {});
    ModelHelper::getInstance().initModeListen();

    int completions = 0;
    ReplyHandler reply({}, {engine::Owner::none(), [&completions] { ++completions; }});
    reply.url = "http://127.0.0.1:9/api";
    reply(true, std::string(body));  // already decoded as the HTTP client decodes a reply
    for (const auto& read : fuzz::modelReads()) engine::Engine::guarded("model read", read);
    return completions;
}

std::string baselineLog;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::log::setStderrEnabled(false);
    Settings::current().sign_key = fuzz::kSignKey;
    Settings::current().sign_suffix = fuzz::kSignSuffix;
    GameConfig::isDebug = true;
    // The model order and the heartbeat's hooks; the window table is never registered.
    GameRoot::install();
    // The lines that harmless replies give, to tell a leak from a chance match.
    engine::log::Capture log;
    for (const char* body : fuzz::harmlessReplies()) handle(body);
    baselineLog = log.all();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes = fuzz::asText(data, size);
    fuzz::setInput(bytes);
    // What the HTTP client hands the dispatch: the bytes read as UTF-8, each ill-formed
    // sequence replaced.
    const std::string body = engine::decodeUtf8(bytes);
    engine::log::Capture log;
    const int completions = handle(body);
    fuzz::expectCompletions(body, completions);
    fuzz::expectNoSecretLogged(body, log, baselineLog);
    fuzz::expectNoSigningKeyLogged(body, log);
    return 0;
}
