/*
 * Reads a reply body a second time, apart from the client, and holds the calls that exercise the
 * models after it. The fuzz target counts completions while the client handles the body, then
 * expectCompletions sets that count against everyRowHandled's verdict, and a difference goes to
 * check. The reads and the baseline replies are tables built once on first use and handed out by
 * reference.
 */
#include "ReplyOracle.h"

#include <string>

#include "FuzzSupport.h"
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

namespace fuzz {

const std::vector<std::function<void()>>& modelReads() {
    // Each entry looks its model up when it runs and holds no reference to it, so the table
    // outlives the engine reset made before every body. Results are dropped: an entry counts for
    // the code it runs, not for its value.
    static const std::vector<std::function<void()>> reads = {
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
            // These five letters are the ones that reach the map table; another letter gives 0
            // without reading it.
            for (const char* type : {"a", "b", "c", "d", "e"})
                UserBuildingsModel::getInstance().getNextBuildingPirce(std::string(type), 1);
        },
        [] {
            // The flags come from the records held, so a reply that left none makes no call here.
            auto& counts = UserActionCountModel::getInstance();
            for (const auto& [flag, record] : counts.datas) counts.buyCount(flag);
        },
        [] {
            auto& sys = GameSysModel::getInstance();
            sys.getTimeKey(std::string("day"));
            sys.getTimeKey(std::string("week"));
            sys.getTimeKey(std::string("month"));
            sys.lastNightTimeKey();
            // An hour ahead of the server clock, so the countdown takes its positive branch and
            // not the "0:00:00" of a time already past.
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
    return reads;
}

bool everyRowHandled(std::string_view text) {
    const engine::Json rows = oracleParse(text);
    // Needed before the loop: "{}" has no members to fail on and would otherwise pass as handled.
    if (!rows.is_array()) return false;
    for (const auto& row : rows) {
        if (!row.is_object()) return false;
        const auto key = row.find("action_key");
        // The end test must come first, as the others read through the iterator. "action_data"
        // only has to be present, so a null there still counts as handled.
        if (key == row.end() || key->is_null() || !row.contains("action_data")) return false;
        // Comparing the JSON value itself lets a key such as 5 simply differ, where reading it as
        // a string would throw. One error row refuses the whole body, even after good rows.
        if (*key == "error_msg") return false;
    }
    // An empty array gets here without a row to refuse it, so "[]" expects one completion.
    return true;
}

void expectCompletions(std::string_view text, int completions) {
    const bool expected = everyRowHandled(text);
    check(completions == (expected ? 1 : 0),
          "the completion ran " + std::to_string(completions) + " times; expected " + (expected ? "1" : "0"));
}

const std::vector<const char*>& harmlessReplies() {
    // By everyRowHandled, "[]" and the DATA_USER and command_key replies complete and the other
    // four do not, so the baseline holds log lines of both outcomes.
    static const std::vector<const char*> replies = {"[]",
                                                     "<html>",
                                                     "{}",
                                                     R"([{"action_key":"DATA_USER","action_data":[1]}])",
                                                     R"([{"action_key":"command_key","action_data":1}])",
                                                     R"([{"action_key":"error_msg","action_data":"x"}])",
                                                     "[1]"};
    return replies;
}

}  // namespace fuzz
