/*
 * Plays the slot machine and what hangs on it: spins, their regrowth over time, attacks and raids,
 * the gold ranking and the prize wheel. A spin may leave an attack or raid pending in slot_status;
 * while it is set, spin() refuses, and only a successful enemy() call clears it. The spin also
 * stores its level, which enemy() later uses to scale the reward. The spin balance lives in both
 * the slot row and the user row and is changed through setSpins(). Spins and wheel draws share one
 * random generator.
 */
#include "standin/SlotActions.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "standin/TextRules.h"

namespace standin {

namespace {

using engine::Json;

constexpr int kSymbols = 9;       // three rows of three, row by row
constexpr int kRaidSymbol = 6;    // four or more of them: a raid on four seats
constexpr int kAttackSymbol = 5;  // four or more of them (and no raid): an attack
// Nine symbols can hold four of one kind and five of the other, so both conditions can be met at
// once; spin() tests the raid first.
constexpr int kPendingCount = 4;
constexpr int64_t kRowPay = 1000;      // a row of three symbols s pays s x this x the spin level
constexpr int64_t kAttackPay = 20000;  // x the level of the spin that set it
constexpr int64_t kRaidPay = 10000;
constexpr int64_t kWheelWait = 600;  // seconds until the wheel is free again after a prize
constexpr size_t kRankedPlayers = 50;
constexpr int64_t kRankRowIds = 100;  // a ranking row's id: this + the player's id

// A missing field reads as 0, so counters and balances need no setup before their first use.
int64_t get(const Json& row, const char* key) {
    return row.value(key, int64_t{0});
}

// The spins that the "CONFIG_SLOT_TIMER" entry of `level` needs ("x:N"); nothing when no
// entry offers that level.
std::optional<int64_t> spinsNeeded(const GameState& state, int64_t level) {
    auto rows = state.tables().find("CONFIG_SLOT_TIMER");
    if (rows == state.tables().end()) return std::nullopt;
    for (const auto& row : *rows) {
        // The first row for the level decides. The fallback -1 can only match a level that spin()
        // refuses anyway for being below 1.
        if (tableNumber(row, "timer", -1) != level) continue;
        const std::string condition = row.value("condition", "");
        const auto colon = condition.find(':');
        // Zero means the level exists and asks for no minimum, unlike nothing, which makes spin()
        // refuse the level.
        if (colon == std::string::npos) return 0;
        std::string_view rest = std::string_view(condition).substr(colon + 1);
        // Takes the text between the first and second colon, or up to the end when there is no
        // second: "x:50:y" and "x:50" both give 50.
        return wholeNumber(std::string(rest.substr(0, rest.find(':')))).value_or(0);
    }
    return std::nullopt;
}

int64_t spinCap(const GameState& state) {
    const int64_t cap = state.tableValue("CONFIG_GAME", 3, "value", 100);
    // A cap of zero or less would keep the regeneration clock from starting at zero spins, so it
    // falls back to 100 as a missing entry does.
    return cap > 0 ? cap : 100;
}

void setSpins(Player& player, int64_t spins) {
    player.slot["user_spins"] = spins;
    player.user["spins"] = spins;
}

void addGold(Player& player, int64_t gold) {
    player.user["gold"] = get(player.user, "gold") + gold;
}

// Starts the regeneration clock once the player holds fewer spins than the cap.
void startRegeneration(const GameState& state, Player& player) {
    // A convert_time of 0 means the clock stands still. A running clock is left alone, so another
    // spin does not throw away time already waited.
    if (get(player.slot, "convert_time") == 0 && get(player.slot, "user_spins") < spinCap(state))
        player.slot["convert_time"] = int32_t(state.now());
}

// The seats of a raid that others have already stolen: each of 1 to 4 with a chance of one
// in four, never all four.
Json earlierStolenSeats(std::mt19937& random) {
    Json seats = Json::object();
    std::bernoulli_distribution taken(0.25);
    // The size test stops the loop at three seats: if 1, 2 and 3 are taken, seat 4 is not drawn
    // and stays free, so a raid can always be finished. enemy() looks only at which seats are
    // present; false merely marks one that paid this player nothing.
    for (int seat = 1; seat <= 4 && seats.size() < 3; ++seat)
        if (taken(random)) seats[std::to_string(seat)] = false;
    return seats;
}

// "a:40,b:30" -> the key drawn by weight.
std::optional<std::string> drawWeighted(const std::string& weights, std::mt19937& random) {
    std::vector<std::pair<std::string, int64_t>> pieces;
    int64_t total = 0;
    size_t start = 0;
    while (start < weights.size()) {
        size_t end = weights.find(',', start);
        if (end == std::string::npos) end = weights.size();
        const std::string piece = weights.substr(start, end - start);
        const auto colon = piece.find(':');
        if (colon != std::string::npos)
            if (auto w = wholeNumber(piece.substr(colon + 1)); w && *w > 0) {
                pieces.emplace_back(piece.substr(0, colon), *w);
                total += *w;
            }
        start = end + 1;
    }
    // Must precede the draw: with a total of 0 the range would be 0 to -1, which the distribution
    // does not allow.
    if (total == 0) return std::nullopt;
    int64_t r = std::uniform_int_distribution<int64_t>(0, total - 1)(random);
    for (const auto& [key, w] : pieces) {
        // Walks the weights until r falls inside one. For "a:40,b:30" r runs from 0 to 69: 0 to 39
        // gives a, while 55 fails against 40, becomes 15 and gives b.
        if (r < w) return key;
        r -= w;
    }
    return std::nullopt;
}

// The amount of `key` in "key:amount;key:amount".
int64_t itemAmount(const std::string& items, const std::string& key) {
    size_t start = 0;
    while (start < items.size()) {
        size_t end = items.find(';', start);
        if (end == std::string::npos) end = items.size();
        const std::string piece = items.substr(start, end - start);
        const auto colon = piece.find(':');
        // The key must match whole, and the first match ends the search even if its amount is not
        // a number, which counts as 0.
        if (colon != std::string::npos && piece.substr(0, colon) == key)
            return wholeNumber(piece.substr(colon + 1)).value_or(0);
        start = end + 1;
    }
    return 0;
}

void spin(GameState& state, std::mt19937& random, Player& player, const ApiForm& form, ApiReply& reply) {
    const auto level = wholeNumber(form.field("spin_level"));
    const auto needed = level ? spinsNeeded(state, *level) : std::nullopt;
    // All refusals come before the first random draw and the first write, so a refused spin
    // changes neither the player nor the sequence of later results.
    if (!level || *level < 1 || !needed) {
        reply.error("没有这个体力等级");
        return;
    }
    if (!player.slot.value("slot_status", "").empty()) {
        reply.error("请先完成进攻或偷取");
        return;
    }
    const int64_t spins = get(player.slot, "user_spins");
    // The entry's number is only a threshold; the price is the level. With "x:50" at level 5 the
    // player must hold 50 spins and pays 5.
    if (spins < *needed) {
        reply.error("体力不足，不能使用这个等级");
        return;
    }
    // The threshold can be lower than the level, even 0, so the price is tested on its own to keep
    // the balance from going negative.
    if (spins < *level) {
        reply.error("体力不足");
        return;
    }

    std::uniform_int_distribution<int> symbol(1, 6);
    std::vector<int> symbols(kSymbols);
    for (int& s : symbols) s = symbol(random);
    int64_t gold = 0;
    for (int row = 0; row < 3; ++row) {
        const int s = symbols[3 * row];
        // Each full row pays separately: 4 4 4 at level 3 adds 4 x 1000 x 3 = 12000, and a second
        // full row adds its own sum.
        if (symbols[3 * row + 1] == s && symbols[3 * row + 2] == s) gold += s * kRowPay * *level;
    }
    const auto count = [&](int s) { return std::count(symbols.begin(), symbols.end(), s); };
    std::string status;
    if (count(kRaidSymbol) >= kPendingCount) {
        status = "stole";
        const Json seats = earlierStolenSeats(random);
        // Stored as JSON text, not as an object; enemy() parses it back. These seats replace those
        // of the previous raid.
        player.slot["enemy_stole_seats"] = seats.dump();
        player.slot["enemy_stole_count"] = seats.size();
    } else if (count(kAttackSymbol) >= kPendingCount) {
        status = "attack";
    }

    setSpins(player, spins - *level);
    player.slot["used_spins"] = get(player.slot, "used_spins") + *level;
    player.slot["use_slot_level"] = *level;
    // enemy() multiplies its reward by this level, and it stays valid because no other spin is
    // accepted while an action is pending.
    player.slot["last_spin_level"] = *level;
    player.slot["last_reward_gold"] = gold;
    player.slot["all_reward_gold"] = get(player.slot, "all_reward_gold") + gold;
    player.slot["last_result"] = Json(symbols).dump();
    // Empty when the spin set neither a raid nor an attack, which leaves the way open for the next
    // spin.
    player.slot["slot_status"] = status;
    // Has to follow setSpins(), since it compares the balance after payment with the cap.
    startRegeneration(state, player);
    addGold(player, gold);

    int64_t digits = 0;
    // Symbols are 1 to 6, so each fills one decimal place and no leading zero is lost: 1 2 3 4 4 4
    // 5 6 1 becomes 123444561.
    for (int s : symbols) digits = digits * 10 + s;
    reply.add("DATA_USER", GameState::partOf(player.user, {"gold", "spins"}));
    reply.add("DATA_SLOT_RESULT",
              {{"user_id", player.user_id}, {"last_reward_gold", gold}, {"last_result", digits}});
    reply.add("DATA_USER_SLOT_INFO", player.slot);
}

void reconvert(GameState& state, Player& player, ApiReply& reply) {
    const int64_t since = get(player.slot, "convert_time");
    const int64_t now = state.now();
    const int64_t minutes = state.tableValue("CONFIG_GAME", 4, "value", 0);
    const int64_t perStep = state.tableValue("CONFIG_GAME", 5, "value", 0);
    const int64_t cap = spinCap(state);
    int64_t spins = get(player.slot, "user_spins");
    // Nothing is credited when the clock stands still or shows a time before the start. The test
    // on minutes also guards the division below, and a missing entry reads as 0, which turns
    // regrowth off.
    if (since != 0 && now >= since && minutes > 0) {
        const int64_t steps = (now - since) / 60 / minutes;
        if (spins + steps * perStep >= cap) {
            // Spins above the cap, from a prize for instance, are kept: 130 with a cap of 100
            // stays 130. The clock stops here and starts again with a spin that brings the balance
            // below the cap.
            spins = std::max(spins, cap);
            player.slot["convert_time"] = 0;
        } else {
            spins += steps * perStep;
            // Moves the start by whole steps only, so the rest of the wait counts next time. From
            // 1000 to 2000 with 5 minutes per step: 1000 / 60 = 16, 16 / 5 = 3 steps, new start
            // 1900, and 100 seconds carry over.
            player.slot["convert_time"] = int32_t(since + steps * minutes * 60);
        }
        setSpins(player, spins);
    }
    reply.add("DATA_USER", GameState::partOf(player.user, {"spins"}));
    reply.add("DATA_USER_SLOT_INFO", GameState::partOf(player.slot, {"user_spins", "convert_time"}));
}

void enemy(const GameState&, Player& player, const ApiForm& form, ApiReply& reply) {
    const std::string type = form.text("type");
    const std::string pending = player.slot.value("slot_status", "");
    // At least 1, so a row without a stored level still earns the base reward.
    const int64_t level = std::max<int64_t>(1, get(player.slot, "last_spin_level"));
    Json result;
    if (type == "attack") {
        // The request must name the kind of action that the last spin set; a refusal keeps it
        // pending, so the player can try again.
        if (pending != "attack") {
            reply.error("没有可以进攻的城市");
            return;
        }
        const int64_t gold = kAttackPay * level;
        addGold(player, gold);
        player.slot["all_reward_attack"] = get(player.slot, "all_reward_attack") + gold;
        result = {{"attack_reward_gold", gold}, {"attack_succ", 1}};
    } else if (type == "stole") {
        if (pending != "stole") {
            reply.error("没有可以偷取的城市");
            return;
        }
        const auto seat = wholeNumber(form.field("seat"));
        if (!seat || *seat < 1 || *seat > 4) {
            reply.error("请选择要偷取的位置");
            return;
        }
        Json seats = engine::parseJson(player.slot.value("enemy_stole_seats", "{}"));
        // Text that does not hold an object is treated as a raid with no seat taken.
        if (!seats.is_object()) seats = Json::object();
        if (seats.contains(std::to_string(*seat))) {
            reply.error("这个位置已经被偷过了");
            return;
        }
        const int64_t gold = kRaidPay * level;
        // Taken seats and the player's own share one object: {"2":false} and a raid on seat 3 at
        // level 2 give {"2":false,"3":20000}, a count of 2.
        seats[std::to_string(*seat)] = gold;
        addGold(player, gold);
        player.slot["enemy_stole_seats"] = seats.dump();
        player.slot["enemy_stole_count"] = seats.size();
        player.slot["all_reward_stole"] = get(player.slot, "all_reward_stole") + gold;
        result = {{"stole_reward_gold", gold}, {"stole_succ", 1}};
    } else {
        reply.error("没有这种行动");
        return;
    }
    // One success uses up the action: a repeated call is refused and spinning is allowed again.
    player.slot["slot_status"] = "";
    reply.add("DATA_ENEMY_ACTION_RESULT", result);
    reply.add("DATA_USER", GameState::partOf(player.user, {"gold"}));
    reply.add("DATA_USER_SLOT_INFO",
              GameState::partOf(player.slot, {"slot_status", "enemy_stole_seats", "enemy_stole_count",
                                              "all_reward_attack", "all_reward_stole"}));
}

// The places are by gold, but the rows go out in order of player id, as the ranking table
// holds them: the client lists them as they come.
void rank(const GameState& state, ApiReply& reply) {
    std::vector<const Player*> players;
    state.forEachPlayer([&](const Player& p) { players.push_back(&p); });
    // Players with equal gold keep the order in which forEachPlayer() gave them and still get
    // different places.
    std::stable_sort(players.begin(), players.end(), [](const Player* a, const Player* b) {
        return get(a->user, "gold") > get(b->user, "gold");
    });
    // The cut belongs between the two sorts: before the first it would drop rich players, after
    // the second those with high ids.
    if (players.size() > kRankedPlayers) players.resize(kRankedPlayers);
    std::vector<std::pair<const Player*, int64_t>> ranked;  // (player, place from 1)
    for (size_t i = 0; i < players.size(); ++i) ranked.emplace_back(players[i], int64_t(i) + 1);
    // Places are fixed before this sort. With gold 200, 900 and 500 for ids 1, 2 and 3, the rows
    // go out as 1, 2, 3 with places 3, 1, 2.
    std::sort(ranked.begin(), ranked.end(),
              [](const auto& a, const auto& b) { return a.first->user_id < b.first->user_id; });
    const int64_t timeKey = wholeNumber(GameState::dayKey(state.now())).value_or(0);
    auto rewards = state.tables().find("CONFIG_ACTIVITY_RANK");
    for (const auto& [player, place] : ranked) {
        std::string reward;
        if (rewards != state.tables().end())
            for (const auto& row : *rewards)
                if (tableNumber(row, "rank_index", 0) == place) reward = row.value("rewards", "");
        reply.add("DATA_RANK", {{"id", kRankRowIds + player->user_id},
                                {"user_id", player->user_id},
                                {"time_key", timeKey},
                                {"score", get(player->user, "gold")},
                                {"rank_index", place},
                                {"reward_item", reward},
                                {"user_name", player->user.value("user_name", "")},
                                {"head_url", player->user.value("head_url", "")}});
    }
}

void wheel(const GameState& state, std::mt19937& random, Player& player, ApiReply& reply) {
    auto rows = state.tables().find("CONFIG_WHEEL_REWARD");
    // The empty test protects front() below; only the first row of the table describes the wheel.
    if (rows == state.tables().end() || rows->empty()) {
        reply.error("转盘还没有奖品");
        return;
    }
    const Json& table = rows->front();
    const auto prize = drawWeighted(table.value("random", ""), random);
    if (!prize) {
        reply.error("转盘还没有奖品");
        return;
    }
    const int64_t amount = itemAmount(table.value("items", ""), *prize);
    // The drawn key names the exact item, while its beginning tells what is paid: "gold2" with
    // "gold2:3000" adds 3000 gold. A key with neither beginning pays nothing but still sets the
    // wait.
    if (prize->rfind("gold", 0) == 0) addGold(player, amount);
    if (prize->rfind("spins", 0) == 0) setSpins(player, get(player.slot, "user_spins") + amount);
    // A point in time, not a duration: at 5000 it becomes 5600. The refusals above return earlier
    // and set no wait.
    player.user["wheel_next_time"] = state.now() + kWheelWait;
    reply.add("DATA_WHEEL", {{"id", tableNumber(table, "Id", 0)}});
    reply.add("DATA_USER", GameState::partOf(player.user, {"gold", "spins", "wheel_next_time"}));
    reply.add("DATA_USER_SLOT_INFO", GameState::partOf(player.slot, {"user_spins"}));
}

}  // namespace

// The two drawing handlers share ownership of one generator, which lives as long as they do. Equal
// seeds therefore repeat results only if spins and wheel draws come in the same order.
void registerSlotActions(ActionRegistry& actions, GameState& state, uint32_t seed) {
    // Actions run one at a time, so the generator needs no lock.
    auto random = std::make_shared<std::mt19937>(seed);
    actions.add("Slot", "result",
                state.playerAction([&state, random](Player& p, const ApiForm& f, ApiReply& r) {
                    spin(state, *random, p, f, r);
                }));
    actions.add("Slot", "reconvertSpin", state.playerAction([&state](Player& p, const ApiForm&, ApiReply& r) {
        reconvert(state, p, r);
    }));
    actions.add("Slot", "enemy", state.playerAction([&state](Player& p, const ApiForm& f, ApiReply& r) {
        enemy(state, p, f, r);
    }));
    actions.add("Slot", "rank",
                state.playerAction([&state](Player&, const ApiForm&, ApiReply& r) { rank(state, r); }));
    actions.add("Advideo", "wheel_reward",
                state.playerAction([&state, random](Player& p, const ApiForm&, ApiReply& r) {
                    wheel(state, *random, p, r);
                }));
}

}  // namespace standin
