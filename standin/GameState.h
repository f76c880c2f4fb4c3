#pragma once
// What the stand-in's game API knows: its tables (data/ad_data.json), its players and their
// sessions, and its clock.
//
// A player is found or made by platform id and device id at login; each login issues a new
// random pass key, and every later request of that player must carry its "user_id" and the
// newest "pass_key" (playerAction). Players live in memory only. An ID number is kept only
// masked; pass keys and ID numbers never reach a log.
//
// Actions run one at a time (GameApi), so the players need no lock of their own; code outside
// the actions reaches them only through Server::withState, under the actions' lock. The
// clock has a lock of its own, so a test may move it between requests.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "engine/Json.h"
#include "standin/ActionRegistry.h"
#include "standin/ApiForm.h"
#include "standin/ApiReply.h"

namespace standin {

struct Player {
    int64_t user_id = 0;
    engine::Json user = engine::Json::object();       // the "DATA_USER" row, id_number masked
    engine::Json slot = engine::Json::object();       // the "DATA_USER_SLOT_INFO" row
    engine::Json buildings = engine::Json::object();  // the "DATA_USER_BUILDING_INFO" row
    std::string passKey;                              // the newest login's key
    int64_t loginTime = 0;
};

class GameState {
  public:
    using PlayerAction = std::function<void(Player& player, const ApiForm& form, ApiReply& reply)>;

    // Reads dataDir/ad_data.json: an object from table key ("CONFIG_…") to its array of row
    // objects. On failure returns nothing and sets `error`.
    static std::unique_ptr<GameState> load(const std::filesystem::path& dataDir, std::string& error);

    // The server's Unix time in seconds: the wall clock unless a test set another.
    int64_t now() const;
    void setClock(std::function<int64_t()> clock);
    // The server day "yyyyMMdd" of a server time, and of the day before, on the same
    // calendar as the client's (server local time).
    static std::string dayKey(int64_t serverTime);
    static std::string previousDayKey(int64_t serverTime);

    // Every table, in the file's order.
    const engine::Json& tables() const { return tables_; }
    // The number `field` of the entry `id` of a table (Id and field each a JSON number or a
    // text of digits, tableNumber); `fallback` when there is none.
    int64_t tableValue(const std::string& table, int64_t id, const std::string& field,
                       int64_t fallback) const;

    // Finds the player of this platform id and device id, or makes one, and opens a new
    // session for it.
    Player& login(const ApiForm& form);
    // Every player, in order of id.
    void forEachPlayer(const std::function<void(const Player&)>& fn) const {
        for (const auto& [id, player] : players_) fn(player);
    }
    // The player of `user_id`, or null.
    Player* findPlayer(int64_t user_id) {
        auto found = players_.find(user_id);
        return found == players_.end() ? nullptr : &found->second;
    }
    // Wraps an action so that it runs only for the player that the form's "user_id" and
    // "pass_key" name; any other request gets an "error_msg" row.
    ActionRegistry::Action playerAction(PlayerAction action);

    // The rows that describe a player and the server.
    engine::Json systemRow() const;
    engine::Json sessionRow(const Player& player) const;

    // The members `keys` of a player's row: what a reply sends when only those changed. The
    // client merges such a row into what it holds.
    static engine::Json partOf(const engine::Json& row, std::initializer_list<const char*> keys);

    // Texts of the error rows.
    static constexpr const char* kNotLoggedIn = "请先登录";
    static constexpr const char* kSessionExpired = "登录已失效，请重新登录";

    // "110101199001011234" -> "1101**********1234"; short texts are masked whole.
    static std::string maskIdNumber(const std::string& number);

  private:
    explicit GameState(engine::Json tables) : tables_(std::move(tables)) {}
    Player* authenticate(const ApiForm& form, ApiReply& reply);
    static std::string newPassKey();
    std::string dateText(int64_t serverTime) const;

    engine::Json tables_;
    std::map<int64_t, Player> players_;
    std::map<std::pair<std::string, std::string>, int64_t> byDevice_;  // (platform id, device id)
    int64_t nextUserId_ = 1;
    mutable std::mutex clockMutex_;
    std::function<int64_t()> clock_;
};

}  // namespace standin
