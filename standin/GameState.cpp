/*
 * Loads the tables, keeps the players in memory and wraps actions so that they run for a player
 * with a current session. A login fills three JSON rows for a new player, partly from the tables,
 * and replaces the pass key that later requests are compared with. Times are held as Unix seconds
 * and become server dates only when a text or day key is made. The player maps have no lock here,
 * so login and the wrapped actions rely on the caller to run them one at a time.
 */
#include "standin/GameState.h"

#include <openssl/rand.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "framework/CommonsFunc.h"
#include "models/GameSysModel.h"
#include "standin/TextRules.h"

namespace standin {

namespace {

using engine::Json;

}  // namespace

std::unique_ptr<GameState> GameState::load(const std::filesystem::path& dataDir, std::string& error) {
    const auto file = dataDir / "ad_data.json";
    std::ifstream in(file);
    if (!in) {
        error = "cannot read table data " + file.string();
        return nullptr;
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    Json tables = engine::parseJson(text);
    if (!tables.is_object()) {
        error = "table data " + file.string() + " is not a JSON object";
        return nullptr;
    }
    // Checking each table's shape here lets tableValue() walk rows as objects without testing them
    // again. `ok` can only turn from true to false, so one bad row refuses the whole file.
    for (const auto& [key, rows] : tables.items()) {
        bool ok = rows.is_array();
        for (const auto& row : rows) ok = ok && row.is_object();
        if (!ok) {
            error = "table " + key + " in " + file.string() + " is not an array of objects";
            return nullptr;
        }
    }
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<GameState>(new GameState(std::move(tables)));
}

// The clock function is called with the lock held, so it must not call now() or setClock() itself.
int64_t GameState::now() const {
    std::lock_guard lock(clockMutex_);
    return clock_ ? clock_() : CommonsFunc::dateTimeSecond();
}

void GameState::setClock(std::function<int64_t()> clock) {
    std::lock_guard lock(clockMutex_);
    clock_ = std::move(clock);
}

std::string GameState::dayKey(int64_t serverTime) {
    return GameSysModel::timeKeyAt("day", serverTime);
}

std::string GameState::previousDayKey(int64_t serverTime) {
    return GameSysModel::timeKeyAt("day", serverTime - 86400);
}

// serverLocalTime() has already shifted the time, so the calendar arithmetic here applies no zone
// of its own. The whole days give the date and the remainder the time of day: 90061 local seconds
// are 1 day and 3661 seconds, written "1970-01-02 01:01:01".
std::string GameState::dateText(int64_t serverTime) const {
    using namespace std::chrono;
    const sys_seconds t{seconds(GameSysModel::serverLocalTime(serverTime))};
    const auto day = floor<days>(t);
    const year_month_day ymd{day};
    const hh_mm_ss hms{t - day};
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02u-%02u %02d:%02d:%02d", int(ymd.year()), unsigned(ymd.month()),
                  unsigned(ymd.day()), int(hms.hours().count()), int(hms.minutes().count()),
                  int(hms.seconds().count()));
    return buf;
}

// The first row whose Id matches decides, even if it lacks the field; later rows with the same Id
// are not looked at. Rows without an Id are skipped.
int64_t GameState::tableValue(const std::string& table, int64_t id, const std::string& field,
                              int64_t fallback) const {
    auto rows = tables_.find(table);
    if (rows == tables_.end()) return fallback;
    for (const auto& row : *rows) {
        auto rowId = row.find("Id");
        if (rowId == row.end() || tableNumber(*rowId) != id) continue;
        return tableNumber(row, field, fallback);
    }
    return fallback;
}

std::string GameState::newPassKey() {
    unsigned char bytes[16];
    // Failing to get random bytes throws, so no session is opened with a predictable key.
    if (RAND_bytes(bytes, sizeof bytes) != 1) throw std::runtime_error("no random bytes for a pass key");
    static const char* digits = "0123456789abcdef";
    std::string key;
    for (unsigned char b : bytes) {
        // The high four bits come first, so the byte 0xa7 adds "a7" and 16 bytes make 32 digits.
        key += digits[b >> 4];
        key += digits[b & 15];
    }
    return key;
}

std::string GameState::maskIdNumber(const std::string& number) {
    // With 8 bytes or fewer, the first four and last four would together show the whole text. From
    // 9 on at least one byte is hidden: "123456789" becomes "1234*6789".
    if (number.size() <= 8) return std::string(number.size(), '*');
    return number.substr(0, 4) + std::string(number.size() - 8, '*') + number.substr(number.size() - 4);
}

Player& GameState::login(const ApiForm& form) {
    const std::string platformUid = form.text("platform_uid");
    const std::string deviceId = form.text("device_id");
    const int64_t t = now();
    auto known = byDevice_.find({platformUid, deviceId});
    Player* player;
    if (known != byDevice_.end()) {
        player = &players_.at(known->second);
    } else {
        const int64_t id = nextUserId_++;
        byDevice_[{platformUid, deviceId}] = id;
        // A std::map does not move its entries when others are added, so this pointer and the
        // reference returned at the end stay valid as more players log in.
        player = &players_[id];
        player->user_id = id;
        // The spin count is held in both the user row and the slot row; reading it once makes them
        // start equal.
        const int64_t spins = tableValue("CONFIG_GAME", 2, "value", 50);
        player->user = {
            {"user_id", id},
            {"user_name", "玩家" + std::to_string(id)},
            {"gold", tableValue("CONFIG_GAME", 1, "value", 10000)},
            {"reward_power", 0},
            {"platform_uid", platformUid},
            {"device_id", deviceId},
            {"register_date", dateText(t)},
            {"id_name", ""},
            {"id_number", ""},
            {"spins", spins},
            {"daily_mark", 0},
            {"daily_time_key", ""},
            {"wheel_next_time", 0},
            {"quick_make_time", 0},
        };
        player->slot = {
            {"user_id", id},           {"user_spins", spins},    {"use_slot_level", 1},
            {"used_spins", 0},         {"all_reward_gold", 0},   {"all_reward_spins", 0},
            {"slot_status", ""},       {"all_reward_stole", 0},  {"all_reward_attack", 0},
            {"all_reward_protect", 0}, {"last_reward_gold", 0},  {"last_result", ""},
            {"last_spin_level", 1},    {"enemy_stole_count", 0}, {"enemy_stole_seats", "{}"},
            {"convert_time", 0},
        };
        // The first city is 1, and the loop below gives its five buildings level 0 and their
        // prices from the same city's table row.
        player->buildings = {{"id", id}, {"user_id", id}, {"city_id", 1}};
        for (const char* letter : {"a", "b", "c", "d", "e"}) {
            player->buildings[std::string("building_seat_level_") + letter] = 0;
            player->buildings[std::string("next_spend_") + letter] =
                tableValue("CONFIG_MAP", 1, std::string("building") + letter + "_price", 0);
        }
    }
    // From here on the steps apply to new and returning players alike. A channel id that is
    // missing or not a whole number is stored as 0.
    player->user["device_type"] = form.text("device_type");
    player->user["channel_id"] = wholeNumber(form.field("channel_id")).value_or(0);
    player->user["last_login_date"] = dateText(t);
    player->passKey = newPassKey();
    player->loginTime = t;
    return *player;
}

// A missing or unreadable id or key gets the "not logged in" text; an unknown player and a wrong
// key share the "expired" text, so the answer does not tell which of the two it was.
Player* GameState::authenticate(const ApiForm& form, ApiReply& reply) {
    const auto id = wholeNumber(form.field("user_id"));
    const auto key = form.field("pass_key");
    if (!id || !key) {
        reply.error(kNotLoggedIn);
        return nullptr;
    }
    auto found = players_.find(*id);
    // A player whose key is still empty is refused before the comparison, as an empty "pass_key"
    // in the form would otherwise match it.
    if (found == players_.end() || found->second.passKey.empty() ||
        !sameSecret(found->second.passKey, *key)) {
        reply.error(kSessionExpired);
        return nullptr;
    }
    return &found->second;
}

ActionRegistry::Action GameState::playerAction(PlayerAction action) {
    // The wrapper captures `this`, so the state must outlive the registered action. When
    // authenticate() returns null it has already added the error row, and the action is not
    // called.
    return [this, action = std::move(action)](const ApiForm& form, ApiReply& reply) {
        if (Player* player = authenticate(form, reply)) action(*player, form, reply);
    };
}

engine::Json GameState::systemRow() const {
    // The time is read once, so the number and the date text describe the same second.
    const int64_t t = now();
    return {{"server_time", t},
            {"server_date", dateText(t)},
            {"full_spin", tableValue("CONFIG_GAME", 3, "value", 100)}};
}

engine::Json GameState::sessionRow(const Player& player) const {
    // Without "user_id": the player's id is the "DATA_USER" row's to tell.
    return {{"up_time", player.loginTime},
            {"open_date", dateText(player.loginTime)},
            {"pass_key", player.passKey},
            {"user_name", player.user.value("user_name", "")}};
}

// Keys the row does not have are left out rather than sent as null: asking {"gold": 5, "spins": 2}
// for "gold" and "x" gives {"gold": 5}.
engine::Json GameState::partOf(const engine::Json& row, std::initializer_list<const char*> keys) {
    Json part = Json::object();
    for (const char* key : keys)
        if (auto found = row.find(key); found != row.end()) part[key] = *found;
    return part;
}

}  // namespace standin
