// A game server's reply body, through the real reply handling: the HTTP client's completion
// of a request (HttpClient::decodeResult with status 200), the reply dispatch (ReplyHandler)
// and the 23 models listening on the model data bus; then the windows of kOpenWindows opened
// on what it left, the readers of kReaders run, and 0.6 s of frames.
//
// Properties, beyond surviving under the sanitizers:
// - the request's completion runs exactly when every row was handled: the body, read as
//   UTF-8 with U+FFFD for what is not, is a JSON array (nested at most kMaxJsonDepth deep) of
//   objects with a non-null "action_key" and an "action_data", none of them an "error_msg"
//   row; and then exactly once;
// - no pass key, ID name or number or platform id of the body (as read), and never the
//   signing key, stands in the log (the debug lines are on, so every reply is logged).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "ReplyOracle.h"
#include "core/CoreComponents.h"
#include "core/GameConfig.h"
#include "core/GameEnv.h"
#include "core/GameEventManager.h"
#include "core/HttpClient.h"
#include "core/Settings.h"
#include "engine/Engine.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/ads/AdSdk.h"
#include "framework/ModelHelper.h"
#include "framework/ModuleHelper.h"
#include "framework/ModuleManager.h"
#include "framework/ReplyHandler.h"
#include "models/GameSysModel.h"
#include "models/UserActionCountModel.h"
#include "models/UserBuildingsModel.h"
#include "models/UserModel.h"
#include "models/UserSlotModel.h"
#include "models/config/ConfigAdBottomModel.h"
#include "models/config/ConfigAdHalfNewNativeModel.h"
#include "models/config/ConfigModelConfigAdNormalVideoModel.h"
#include "models/config/ConfigModelConfigAdRewardVideoModel.h"
#include "models/config/ConfigModelConfigAdSplashModel.h"
#include "screens/DailyCheckInView.h"
#include "screens/GameRoot.h"
#include "screens/RankView.h"
#include "screens/SlotEnemyView.h"

namespace {

// The windows that read the models, opened once a reply has been applied (as the game opens
// them on what the last replies left) and run for the frames after it. A screen puts its id
// here when it lands, so that every fuzzed reply also reaches its drawing, its listeners and
// its fixed steps; what it does on a click goes into kReaders. (The alert needs no line: the
// error rows open it.)
const std::vector<WinEnum> kOpenWindows = {
    // The city closes every other window when it opens, and the main window closes it: both
    // open before the main window, so that their drawing runs on every reply.
    WinEnum::SLOT_CITY_VIEW,            // the five buildings and their hammers, from the levels and prices
    WinEnum::SLOT_CITY_MAPS_VIEW,       // its areas from the current city
    WinEnum::Game_Main_View,            // reels, spins, spin level, wheel time; opens what they call for
    WinEnum::GAME_ENEMY_VIEW,           // the attack or the seats and their pits, from the spin state
    WinEnum::Game_Top_View,             // the gold counted and the reward power
    WinEnum::Game_Reconvert_spin_View,  // the spins to reconvert, from the spin models and CONFIG_GAME
    WinEnum::Game_Ad_Test_View,         // its commands pick placements from the five ad tables
    WinEnum::DailyCheckInView,          // the seven days from the player's marks and the reward table
    WinEnum::Game_Wheel_View,           // reads no model: its turn runs on the fixed steps
    WinEnum::Game_Rank_View,            // its rows from the ranking model (its own request goes nowhere)
    WinEnum::GAME_USER_ID_CHECKIN,      // reads no model; open while replies carry the account's ID rows
};

// Run after every reply: the clicks of the open windows that read the models; the models'
// own derived rules follow (ReplyOracle.h).
const std::vector<std::function<void()>> kReaders = {
    [] { GameEventManager::DispatchEvent("UPDATE_USER_INFO"); },      // the main window's counters
    [] { GameEventManager::DispatchEvent("UPDATE_GAME_TOP_VIEW"); },  // the top bar's gold
    [] {  // the raid screen's seats, as a raid's reply redraws them, and its way back
        if (auto raid = ModuleManager::GetWindow<SlotEnemyView>(WinEnum::GAME_ENEMY_VIEW)) {
            raid->updateStoleSeat();
            raid->checkBackToMain();
        }
    },
    [] { GameEventManager::DispatchEvent("CLICK_TO_UP_SPIN_LEVEL"); },  // its spin level button
    [] {  // the ranking's rows, as its reply draws them
        if (auto rank = ModuleManager::GetWindow<RankView>(WinEnum::Game_Rank_View)) rank->updateRankView();
    },
    [] {  // the check-in's days, as a claim redraws them
        if (auto days = ModuleManager::GetWindow<DailyCheckInView>(WinEnum::DailyCheckInView))
            days->updateAll();
    },
    [] {
        for (const char* command : {"1", "3", "4", "5", "7", "8", "2"})
            GameEventManager::DispatchEvent("CLICK_TO_SHOW_AD", EventValue(std::string(command)));
    },
};

constexpr const char* kUrl = "http://127.0.0.1:9/api";

// The body as text, read apart from the client's decoding: the JSON writer's replacement of
// what is not UTF-8 (the stand-in server's), undone by the parser.
std::string asText(std::string_view body) {
    const std::string written =
        engine::Json(std::string(body)).dump(-1, ' ', false, engine::Json::error_handler_t::replace);
    return engine::Json::parse(written).get<std::string>();
}

// Handles one body as a finished request; gives how often the completion ran.
int handle(std::string_view body) {
    // A reset starts every model over and empties the buses and the request context, so no
    // input depends on another; the models are made again, each subscribing to its key.
    engine::Engine::instance().reset();
    ModelHelper::getInstance().initModelBase(
        "http://127.0.0.1:9/", HttpFields{}, [] {}, [] {}, [](const std::string&, const engine::Json&) {});
    ModelHelper::getInstance().initModeListen();
    engine::ads::AdSdk::instance().init("5001121");  // a reset forgets it
    engine::GameObject::create("GameEnv")->addComponent<GameEnv>();
    ModuleHelper::getInstance().initModule();
    engine::Engine::instance().runFrame(0.02);

    int completions = 0;
    ReplyHandler reply({}, {engine::Owner::none(), [&completions] { ++completions; }});
    reply.url = kUrl;
    engine::HttpResponse response;
    response.state = engine::HttpState::Completed;
    response.status = 200;
    response.body = std::string(body);
    HttpClient::getInstance().decodeResult(response, reply, kUrl);
    for (WinEnum id : kOpenWindows) engine::Engine::guarded("open", [id] { ModuleManager::OpenModule(id); });
    engine::Engine::instance().runFrame(0.02);
    for (const auto& read : kReaders) engine::Engine::guarded("reader", read);
    for (const auto& read : fuzz::modelReads()) engine::Engine::guarded("model read", read);
    engine::Engine::instance().advance(0.6);  // the ads load in 0.5 s, then show
    return completions;
}

std::string baselineLog;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::log::setStderrEnabled(false);
    Settings::current().sign_key = fuzz::kSignKey;
    Settings::current().sign_suffix = fuzz::kSignSuffix;
    GameConfig::isDebug = true;
    registerCoreComponents();
    GameRoot::install();
    // The lines that harmless replies give, to tell a leak from a chance match.
    engine::log::Capture log;
    for (const char* body : fuzz::harmlessReplies()) handle(body);
    baselineLog = log.all();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view body = fuzz::asText(data, size);
    fuzz::setInput(body);
    engine::log::Capture log;
    const int completions = handle(body);
    const std::string text = asText(body);
    fuzz::expectCompletions(text, completions);
    fuzz::expectNoSecretLogged(text, log, baselineLog);
    fuzz::expectNoSigningKeyLogged(body, log);
    return 0;
}
