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
#include "core/GameConfig.h"
#include "core/Settings.h"
#include "engine/Engine.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "framework/ModelHelper.h"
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
#include "screens/GameRoot.h"

namespace {

// The models' derived rules, run after every reply on what it left, as the windows run them
// when they draw and on their clicks.
const std::vector<std::function<void()>> kModelReads = {
    [] { UserSlotModel::getInstance().data.LastResult(); },
    [] { UserSlotModel::getInstance().data.EnemyStoleSeats(); },
    [] { UserSlotModel::getInstance().hasConvertSpins(); },
    [] { UserSlotModel::getInstance().getUpSpin(UserSlotModel::getInstance().data.use_slot_level); },
    [] { UserSlotModel::getInstance().isShowEnemyView(); },
    [] { UserModel::getInstance().isDailyTaskInToDay(); },
    [] { UserModel::getInstance().isAllowLight(3); },
    [] { UserModel::getInstance().isIdCheck(); },
    [] { UserModel::getInstance().isEnoughGold(1000); },
    [] { UserModel::getInstance().userShortGold(); },
    [] {
        auto& user = UserModel::getInstance();
        user.getDailyInfos(user.data.daily_time_key, user.data.daily_mark);
    },
    [] {
        for (const char* type : {"a", "b", "c", "d", "e"})
            UserBuildingsModel::getInstance().getNextBuildingPirce(std::string(type), 1);
    },
    [] {
        auto& counts = UserActionCountModel::getInstance();
        for (const auto& [flag, record] : counts.datas) counts.buyCount(flag);
    },
    [] {
        auto& sys = GameSysModel::getInstance();
        sys.getTimeKey(std::string("day"));
        sys.getTimeKey(std::string("week"));
        sys.getTimeKey(std::string("month"));
        sys.lastNightTimeKey();
        sys.getTimeSecond(sys.getGameServerTime() + 3600);
        sys.getGameCurrentServerTimeFormat();
        sys.getTimeSecondInNextWeek();
    },
    [] { ConfigModelConfigAdSplashModel::getInstance().roundAd(); },
    [] { ConfigAdHalfNewNativeModel::getInstance().roundAd(); },
    [] { ConfigAdBottomModel::getInstance().roundAd(); },
    [] { ConfigModelConfigAdNormalVideoModel::getInstance().roundAd(); },
    [] { ConfigModelConfigAdRewardVideoModel::getInstance().roundAd(); },
};

// Whether the completion must run for a body, read apart from the dispatch: every row an
// object with an "action_key" that is not null and an "action_data", none of them "error_msg".
// A key that is no text (a number, a boolean, an object, an array) goes by its text and
// reaches no model; handling goes on past it.
bool everyRowHandled(std::string_view body) {
    const engine::Json rows = fuzz::oracleParse(body);
    if (!rows.is_array()) return false;
    for (const auto& row : rows) {
        if (!row.is_object()) return false;
        const auto key = row.find("action_key");
        if (key == row.end() || key->is_null() || !row.contains("action_data")) return false;
        if (*key == "error_msg") return false;
    }
    return true;
}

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
    for (const auto& read : kModelReads) engine::Engine::guarded("model read", read);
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
    for (const char* body : {"[]", "<html>", "{}", R"([{"action_key":"DATA_USER","action_data":[1]}])",
                             R"([{"action_key":"command_key","action_data":1}])",
                             R"([{"action_key":"error_msg","action_data":"x"}])", "[1]"})
        handle(body);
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
    const bool expected = everyRowHandled(body);
    fuzz::check(completions == (expected ? 1 : 0), "the completion ran " + std::to_string(completions) +
                                                       " times; expected " + (expected ? "1" : "0"));
    fuzz::expectNoSecretLogged(body, log, baselineLog);
    fuzz::expectNoSigningKeyLogged(body, log);
    return 0;
}
