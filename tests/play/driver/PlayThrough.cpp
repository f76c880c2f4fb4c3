#include "PlayThrough.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

#include "engine/Log.h"
#include "framework/ModuleManager.h"
#include "models/GameSysModel.h"
#include "models/UserBuildingsModel.h"
#include "models/UserModel.h"
#include "models/UserSlotModel.h"
#include "screens/GameRoot.h"
#include "screens/MainView.h"
#include "screens/WheelView.h"
#include "standin/Server.h"

namespace {

using W = WinEnum;

// The player of this client as the stand-in keeps him.
struct ServerPlayer {
    bool found = false;
    int64_t gold = 0;
    int64_t spins = 0;
};

// Nothing when no stand-in is at hand.
std::optional<ServerPlayer> serverPlayer(PlayContext& c) {
    if (!c.server) return std::nullopt;
    ServerPlayer p;
    const int64_t id = UserModel::getInstance().data.user_id;
    c.server->withState([&](standin::GameState& state) {
        const standin::Player* player = state.findPlayer(id);
        if (!player) return;
        p.found = true;
        p.gold = player->user.value("gold", int64_t(0));
        p.spins = player->slot.value("user_spins", int64_t(0));
    });
    return p;
}

// Whether this build has the window (a row in the window table).
bool built(WinEnum id) {
    return ModuleManager::GetController(id) != nullptr;
}

// The spins the main window shows are the stand-in's (capped at the full spin count, as the
// window shows them).
bool spinsMatch(PlayContext& c) {
    engine::GameObject* value = c.play.find(W::Game_Main_View, "bg/middle/bar_spin_bg/spin_value");
    if (!value) return false;
    const std::string shown = c.play.textOf(*value);
    auto p = serverPlayer(c);
    if (!p) return true;
    const int64_t full = GameSysModel::getInstance().data.FullSpin();
    const std::string expected = std::to_string(std::min(p->spins, full));
    if (shown != expected) {
        c.play.note("the main window shows " + shown + " spins, the stand-in holds " +
                    std::to_string(p->spins));
        return false;
    }
    return true;
}

// Opens a window with a button of another, as the player does, and looks at it.
bool openWith(PlayContext& c, WinEnum from, const std::string& button, WinEnum id,
              const std::string& picture) {
    if (!c.play.click(from, button) || !c.play.waitShown(id) || !c.play.looksRight(id)) return false;
    c.picture(picture);
    return true;
}

// Closes the window with one of its buttons (waiting up to `seconds` for it to take a
// press); the window below is on top again.
bool closeWith(PlayContext& c, WinEnum id, const std::string& button, WinEnum below, double seconds = 5) {
    return c.play.click(id, button, seconds) && c.play.waitClosed(id) && c.play.looksRight(below);
}

// The check-in's close button shows 6 s after the window opened.
constexpr double kCheckInClose = 10;

// The stand-in's gold and spins changed as `expected` says (checked only when a stand-in is
// at hand); notes `what` and the changes otherwise.
bool serverGained(PlayContext& c, const std::optional<ServerPlayer>& before, const std::string& what,
                  const std::function<bool(int64_t gold, int64_t spins)>& expected) {
    auto after = serverPlayer(c);
    if (!before || !after) return true;
    const int64_t gold = after->gold - before->gold, spins = after->spins - before->spins;
    if (expected(gold, spins)) return true;
    c.play.note(what + ": the stand-in's gold changed by " + std::to_string(gold) + ", its spins by " +
                std::to_string(spins));
    return false;
}

// The gold the client holds is the stand-in's.
bool goldMatches(PlayContext& c) {
    auto p = serverPlayer(c);
    if (!p || p->gold == UserModel::getInstance().data.gold) return true;
    c.play.note("the client holds " + std::to_string(UserModel::getInstance().data.gold) +
                " gold, the stand-in " + std::to_string(p->gold));
    return false;
}

// The top bar shows the stand-in's gold (its count runs up to a new value first).
bool topBarGoldMatches(PlayContext& c) {
    if (!built(W::Game_Top_View)) return true;  // a build without the top bar shows no gold
    auto p = serverPlayer(c);
    const int64_t gold = p ? p->gold : UserModel::getInstance().data.gold;
    engine::GameObject* value = c.play.find(W::Game_Top_View, "top_bg/gold_border/value");
    if (!value) return false;
    const std::string expected = std::to_string(gold);
    // The count is written in groups of three ("10,000").
    const auto digits = [&] {
        std::string t = PlayDriver::textOf(*value);
        t.erase(std::remove(t.begin(), t.end(), ','), t.end());
        return t;
    };
    if (c.play.waitUntil([&] { return digits() == expected; }, 5,
                         "the top bar to show " + expected + " gold"))
        return true;
    c.play.note("the top bar shows \"" + PlayDriver::textOf(*value) + "\" gold");
    return false;
}

// The start-up screen gives way to the login window; the player ticks the agreement and
// logs in.
bool logIn(PlayContext& c) {
    PlayDriver& play = c.play;
    if (!play.waitShown(W::Game_Login_View, 15)) return false;
    // The login button appears once the ad data has been answered.
    if (!play.waitUntil(
            [&] {
                auto* b = play.find(W::Game_Login_View, "bottom/btn_login");
                return b && play.reachable(*b);
            },
            10, "the login button"))
        return false;
    if (!play.looksRight(W::Game_Login_View)) return false;
    c.picture("login");
    // Both agreements open from their links and close with their button.
    for (const char* link : {"bottom/btn_yhxy", "bottom/btn_ysxy"}) {
        if (!play.click(W::Game_Login_View, link) || !play.waitShown(W::Game_Public_XYView)) return false;
        if (!play.looksRight(W::Game_Public_XYView)) return false;
        if (link == std::string("bottom/btn_yhxy")) c.picture("agreement");
        if (!play.click(W::Game_Public_XYView, "bg/btn_ok") || !play.waitClosed(W::Game_Public_XYView))
            return false;
    }
    engine::GameObject* tick = play.find(W::Game_Login_View, "bottom/btn_check_agree/Image");
    if (!tick) return false;
    const bool ticked = tick->activeSelf();
    if (!ticked) {
        // Not yet agreed: the login is refused with a notice.
        if (!play.click(W::Game_Login_View, "bottom/btn_login")) return false;
        if (!play.waitUntil(
                [&] { return play.showsText(W::Game_Public_Prompt_View, "请阅读并同意相关协议"); }, 3,
                "the notice to agree first"))
            return false;
        if (UserModel::getInstance().data.user_id > 0) {
            play.note("the login went out without the agreement");
            return false;
        }
    }
    if (!play.click(W::Game_Login_View, "bottom/btn_check_agree")) return false;
    if (tick->activeSelf() == ticked) {
        play.note("the agreement box did not change when pressed");
        return false;
    }
    if (!tick->activeSelf() && !play.click(W::Game_Login_View, "bottom/btn_check_agree")) return false;
    if (!play.click(W::Game_Login_View, "bottom/btn_login")) return false;
    if (!play.waitUntil([] { return UserModel::getInstance().data.user_id > 0; }, 10, "the login's answer"))
        return false;
    if (auto p = serverPlayer(c); p && !p->found) {
        play.note("the stand-in has no player " + std::to_string(UserModel::getInstance().data.user_id));
        return false;
    }
    return true;
}

// The real-name form that the main window opens for a player without a real name: a name
// and an ID number typed in and sent.
bool fillInTheRealName(PlayContext& c) {
    PlayDriver& play = c.play;
    if (!play.waitShown(W::GAME_USER_ID_CHECKIN, 3) || !play.looksRight(W::GAME_USER_ID_CHECKIN))
        return false;
    c.picture("real-name");
    const std::string name = "张三", number = "11010519491231002X";
    if (!play.click(W::GAME_USER_ID_CHECKIN, "bg/name_input") || !play.type(name)) return false;
    if (!play.click(W::GAME_USER_ID_CHECKIN, "bg/id_input") || !play.type(number)) return false;
    for (const auto& [path, typed] :
         {std::pair{"bg/name_input/Text", name}, std::pair{"bg/id_input/Text", number}}) {
        engine::GameObject* field = play.find(W::GAME_USER_ID_CHECKIN, path);
        if (!field || PlayDriver::textOf(*field) != typed) {
            play.note(std::string(path) + " shows \"" + (field ? PlayDriver::textOf(*field) : "") +
                      "\" after typing \"" + typed + "\"");
            return false;
        }
    }
    c.picture("real-name-filled");
    if (!play.click(W::GAME_USER_ID_CHECKIN, "bg/btn_submit") ||
        !play.waitClosed(W::GAME_USER_ID_CHECKIN, 10))
        return false;
    if (UserModel::getInstance().data.id_name.value_or("") != name) {
        play.note("the real name was not taken");
        return false;
    }
    return true;
}

// The login opens the main window, and over it the windows of its entry checks: the
// real-name form of a player without a real name (the client plays with its debug switch
// off, as a release does), filled in and sent; then the daily check-in of a player who has
// not signed in today, closed.
bool enterMainWindow(PlayContext& c) {
    PlayDriver& play = c.play;
    if (!play.waitShown(W::Game_Main_View, 10)) return false;
    if (built(W::GAME_USER_ID_CHECKIN) && !fillInTheRealName(c)) return false;
    if (!play.waitShown(W::DailyCheckInView, 3) || !play.looksRight(W::DailyCheckInView)) return false;
    c.picture("daily-checkin-on-entry");
    if (!closeWith(c, W::DailyCheckInView, "bg/btn_close", W::Game_Main_View, kCheckInClose)) return false;
    // The reels settle on the last result before the window is looked at.
    play.idle(0.5);
    if (!play.looksRight(W::Game_Main_View) || !spinsMatch(c) || !topBarGoldMatches(c)) return false;
    c.picture("main");
    return true;
}

// The player window from the top bar's picture (it shows what its template holds), and the
// share window from it.
bool lookAtThePlayer(PlayContext& c) {
    if (!openWith(c, W::Game_Top_View, "top_bg/user_avatar", W::GAME_USER_INFO, "user-info")) return false;
    if (!openWith(c, W::GAME_USER_INFO, "bg/btn_share", W::Game_Share_View, "share")) return false;
    return closeWith(c, W::Game_Share_View, "bg/btn_close", W::GAME_USER_INFO) &&
           closeWith(c, W::GAME_USER_INFO, "bg/btn_close", W::Game_Main_View);
}

// The red packets from the top bar, with their record.
bool openTheRedPackets(PlayContext& c) {
    if (!openWith(c, W::Game_Top_View, "top_bg/reward_act_border", W::GAME_RED_REWARD, "red-packets"))
        return false;
    if (!openWith(c, W::GAME_RED_REWARD, "bg/btn_record", W::GAME_RED_REWARD_RECORD, "red-packet-record"))
        return false;
    return closeWith(c, W::GAME_RED_REWARD_RECORD, "bg/btn_close", W::GAME_RED_REWARD) &&
           closeWith(c, W::GAME_RED_REWARD, "bg/btn_close", W::Game_Main_View);
}

// The task window from its button.
bool openTheTasks(PlayContext& c) {
    return openWith(c, W::Game_Main_View, "bg/top_buttons/btn_task", W::Game_Task_View, "task") &&
           closeWith(c, W::Game_Task_View, "bg/btn_close", W::Game_Main_View) && spinsMatch(c);
}

// The daily check-in from its button: today's day is claimed and paid, then closed.
bool checkIn(PlayContext& c) {
    PlayDriver& play = c.play;
    if (!openWith(c, W::Game_Main_View, "bg/top_buttons/btn_checkin", W::DailyCheckInView, "daily-checkin"))
        return false;
    const auto before = serverPlayer(c);
    const int32_t day = UserModel::getInstance().data.daily_mark + 1;
    if (!play.click(W::DailyCheckInView, "bg/point" + std::to_string(day))) return false;
    if (!play.waitUntil([&] { return UserModel::getInstance().data.daily_mark == day; }, 10,
                        "day " + std::to_string(day) + " to be signed"))
        return false;
    if (!serverGained(c, before, "the check-in",
                      [](int64_t gold, int64_t spins) { return gold > 0 || spins > 0; }))
        return false;
    if (!goldMatches(c) || !play.looksRight(W::DailyCheckInView)) return false;
    c.picture("daily-checkin-signed");
    // The top bar is redrawn only by the main window's text refresh and the city's upgrade:
    // it shows the paid gold after the next spin.
    return closeWith(c, W::DailyCheckInView, "bg/btn_close", W::Game_Main_View, kCheckInClose) &&
           spinsMatch(c);
}

// The lucky wheel: its button plays a reward video; when the video closes the wheel turns
// and stops, and that is all: the stand-in pays nothing and the client's gold stays.
bool turnTheWheel(PlayContext& c) {
    PlayDriver& play = c.play;
    if (!openWith(c, W::Game_Main_View, "bg/top_buttons/btn_wheel", W::Game_Wheel_View, "wheel"))
        return false;
    auto wheel = ModuleManager::GetWindow<WheelView>(W::Game_Wheel_View);
    if (!wheel) return false;
    const auto before = serverPlayer(c);
    const int64_t gold = UserModel::getInstance().data.gold;
    if (!play.click(W::Game_Wheel_View, "bg/btn_run")) return false;
    // The video takes about 5 s, the turn a few more.
    if (!play.waitUntil([&] { return wheel->isRun; }, 15, "the wheel to turn after the video") ||
        !play.waitUntil([&] { return !wheel->isRun; }, 30, "the wheel to stop"))
        return false;
    if (!serverGained(c, before, "the wheel",
                      [](int64_t gold, int64_t spins) { return gold == 0 && spins == 0; }))
        return false;
    if (UserModel::getInstance().data.gold != gold) {
        play.note("the wheel's turn changed the client's gold");
        return false;
    }
    if (!goldMatches(c) || !play.looksRight(W::Game_Wheel_View)) return false;
    c.picture("wheel-turned");
    return closeWith(c, W::Game_Wheel_View, "bg/btn_close", W::Game_Main_View) && spinsMatch(c);
}

// The ranking lists the player under his name.
bool readTheRanking(PlayContext& c) {
    PlayDriver& play = c.play;
    if (!play.click(W::Game_Main_View, "bg/top_buttons/btn_rank") || !play.waitShown(W::Game_Rank_View))
        return false;
    const std::string name = UserModel::getInstance().data.user_name.value_or("");
    if (!play.waitUntil([&] { return !name.empty() && play.showsText(W::Game_Rank_View, name); }, 10,
                        "the ranking to list \"" + name + "\""))
        return false;
    if (!play.looksRight(W::Game_Rank_View)) return false;
    c.picture("rank");
    return closeWith(c, W::Game_Rank_View, "bg/btn_close", W::Game_Main_View);
}

// The two ad-reward buttons of the main window open the ad-reward window with their panel,
// which its close button closes.
bool openAdRewards(PlayContext& c) {
    PlayDriver& play = c.play;
    const struct {
        const char* button;
        const char* panel;
        const char* picture;
    } buttons[] = {{"bg/top_buttons/btn_video", "adtype_normal", "ad-reward"},
                   {"bg/top_buttons/btn_gift", "adtype_gift", "ad-reward-gift"}};
    for (const auto& b : buttons) {
        if (!play.click(W::Game_Main_View, b.button) || !play.waitShown(W::GAME_AD_REWARD_VIEW)) return false;
        engine::GameObject* panel = play.find(W::GAME_AD_REWARD_VIEW, b.panel);
        if (!panel || !panel->activeInHierarchy()) {
            play.note(std::string(b.button) + " did not show the panel " + b.panel);
            return false;
        }
        if (!play.looksRight(W::GAME_AD_REWARD_VIEW)) return false;
        c.picture(b.picture);
        if (!play.click(W::GAME_AD_REWARD_VIEW, std::string(b.panel) + "/btn_close") ||
            !play.waitClosed(W::GAME_AD_REWARD_VIEW))
            return false;
    }
    return play.looksRight(W::Game_Main_View);
}

// One spin from the spin button: the request goes out, the reels run and stop. True once
// the result is shown (the button takes a spin again, or the raid screen is due).
bool spinOnce(PlayContext& c) {
    PlayDriver& play = c.play;
    auto main = ModuleManager::GetWindow<MainView>(W::Game_Main_View);
    if (!main) {
        play.note("the main window is gone");
        return false;
    }
    const int64_t before = UserSlotModel::getInstance().data.user_spins;
    if (!play.click(W::Game_Main_View, "bg/bottom/btn_spin")) return false;
    if (!play.waitUntil([&] { return UserSlotModel::getInstance().data.user_spins < before; }, 10,
                        "the spin's answer"))
        return false;
    // The reels run for up to 1.4 s and bounce.
    if (!play.waitUntil(
            [&] { return main->isShowResultFinish || UserSlotModel::getInstance().isShowEnemyView(); }, 10,
            "the reels to stop"))
        return false;
    return spinsMatch(c) && goldMatches(c) && topBarGoldMatches(c);
}

// Spins until the stand-in leaves an attack or a raid pending ("attack" or "stole"), at most
// `most` times; the pending kind, or nothing.
std::optional<std::string> spinUntilPending(PlayContext& c, int most) {
    for (int i = 0; i < most; ++i) {
        if (!spinOnce(c)) return std::nullopt;
        const std::string pending = UserSlotModel::getInstance().data.slot_status.value_or("");
        if (!pending.empty()) {
            engine::log::info("play: \"" + pending + "\" after " + std::to_string(i + 1) + " spins");
            return pending;
        }
    }
    c.play.note("neither an attack nor a raid in " + std::to_string(most) + " spins");
    return std::nullopt;
}

// The raid screen that a pending attack or raid opens: the attack button, or a seat that
// nobody has raided yet; the stand-in pays, and the screen gives way to the main window.
bool settleOnRaidScreen(PlayContext& c, const std::string& pending) {
    PlayDriver& play = c.play;
    if (!play.waitShown(W::GAME_ENEMY_VIEW) || !play.looksRight(W::GAME_ENEMY_VIEW)) return false;
    c.picture(pending == "attack" ? "raid-attack" : "raid-stole");
    std::string target = "bg/enemy_building/btn_attack";
    if (pending == "stole") {
        const auto taken = UserSlotModel::getInstance().data.EnemyStoleSeats();
        int seat = 1;
        while (seat <= 4 && taken.count(std::to_string(seat))) ++seat;
        if (seat > 4) {
            play.note("every seat of the raid is taken");
            return false;
        }
        target = "bg/stole_target_" + std::to_string(seat);
    }
    const auto before = serverPlayer(c);
    if (!play.click(W::GAME_ENEMY_VIEW, target) || !play.waitClosed(W::GAME_ENEMY_VIEW, 10)) return false;
    if (!serverGained(c, before, pending, [](int64_t gold, int64_t) { return gold > 0; })) return false;
    auto main = ModuleManager::GetWindow<MainView>(W::Game_Main_View);
    if (!play.waitUntil([&] { return main && main->isShowResultFinish; }, 5,
                        "the spin button to be free again"))
        return false;
    return play.looksRight(W::Game_Main_View) && goldMatches(c) && topBarGoldMatches(c);
}

// Spins until the stand-in has given both an attack and a raid, and settles each on the raid
// screen.
bool attackAndRaid(PlayContext& c) {
    bool attacked = false, raided = false;
    for (int round = 0; round < 6 && !(attacked && raided); ++round) {
        const auto pending = spinUntilPending(c, 40);
        if (!pending || !settleOnRaidScreen(c, *pending)) return false;
        (*pending == "attack" ? attacked : raided) = true;
    }
    if (!(attacked && raided)) c.play.note("the spins never gave both an attack and a raid");
    return attacked && raided;
}

// The city from the main window: a building goes up a level for its price, the map opens and
// closes, and the way back leads to the main window.
bool buildInTheCity(PlayContext& c) {
    PlayDriver& play = c.play;
    if (!openWith(c, W::Game_Main_View, "bg/bottom/btn_city", W::SLOT_CITY_VIEW, "city")) return false;
    const auto before = serverPlayer(c);
    const int32_t level = UserBuildingsModel::getInstance().data.building_seat_level_a;
    if (!play.click(W::SLOT_CITY_VIEW, "background/buildings/buildinga/hammer")) return false;
    if (!play.waitUntil(
            [&] { return UserBuildingsModel::getInstance().data.building_seat_level_a == level + 1; }, 10,
            "building a to rise a level"))
        return false;
    if (!serverGained(c, before, "the upgrade", [](int64_t gold, int64_t) { return gold < 0; })) return false;
    play.idle(0.5);  // the build effect
    if (!play.looksRight(W::SLOT_CITY_VIEW) || !goldMatches(c) || !topBarGoldMatches(c)) return false;
    c.picture("city-built");
    if (!openWith(c, W::SLOT_CITY_VIEW, "background/btn_map", W::SLOT_CITY_MAPS_VIEW, "city-map"))
        return false;
    if (!closeWith(c, W::SLOT_CITY_MAPS_VIEW, "area/btn_close", W::SLOT_CITY_VIEW)) return false;
    if (!play.click(W::SLOT_CITY_VIEW, "background/btn_back") || !play.waitShown(W::Game_Main_View) ||
        !play.waitClosed(W::SLOT_CITY_VIEW))
        return false;
    return play.looksRight(W::Game_Main_View) && spinsMatch(c);
}

}  // namespace

void PlayContext::picture(const std::string& name) {
    if (!picturesDir.empty()) play.screenshot(picturesDir / (name + ".png"));
}

const std::vector<PlayStep>& playSteps() {
    static const std::vector<PlayStep> steps = {
        {"log in", logIn, {}},
        {"enter the main window", enterMainWindow, {}},
        {"open the ad-reward windows", openAdRewards, {}},
        {"sign in today", checkIn, {}},
        {"turn the lucky wheel", turnTheWheel, {}},
        {"read the ranking", readTheRanking, {}},
        {"look at the player", lookAtThePlayer, {W::Game_Top_View, W::GAME_USER_INFO, W::Game_Share_View}},
        {"open the red packets",
         openTheRedPackets,
         {W::Game_Top_View, W::GAME_RED_REWARD, W::GAME_RED_REWARD_RECORD}},
        {"open the tasks", openTheTasks, {W::Game_Task_View}},
        {"attack and raid", attackAndRaid, {W::GAME_ENEMY_VIEW}},
        {"build in the city", buildInTheCity, {W::SLOT_CITY_VIEW, W::SLOT_CITY_MAPS_VIEW}},
    };
    return steps;
}

std::unique_ptr<standin::Server> startPlayServer(std::string& error, uint32_t seed,
                                                 std::function<void(const std::string&)> log) {
    standin::Options options;
    options.seed = seed;
    auto server = standin::Server::create(options, error);
    if (!server) return nullptr;
    server->setLog(log ? std::move(log) : [](const std::string&) {});
    if (server->start(0) <= 0) {
        error = "the stand-in cannot listen on a loopback port";
        return nullptr;
    }
    return server;
}

PlayDriver::Options playOptions(const std::string& server, const std::filesystem::path& dataDir) {
    PlayDriver::Options options(server, dataDir);
    const auto& rows = GameRoot::windows();
    options.debug = std::none_of(rows.begin(), rows.end(),
                                 [](const WindowRow& row) { return row.id == W::GAME_USER_ID_CHECKIN; });
    return options;
}

std::string missingWindow(const PlayStep& step) {
    for (WinEnum id : step.needs)
        if (!built(id)) return winEnumName(id);
    return "";
}

size_t runPlaySteps(PlayContext& context) {
    size_t passed = 0;
    for (const PlayStep& step : playSteps()) {
        if (const std::string missing = missingWindow(step); !missing.empty()) {
            engine::log::info("play: " + step.name + " passed over: this build has no " + missing);
            continue;
        }
        engine::log::info("play: " + step.name);
        if (!step.run(context)) {
            context.play.note("the step \"" + step.name + "\" failed");
            break;
        }
        ++passed;
    }
    return passed;
}
