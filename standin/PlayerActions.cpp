/*
 * Answers the account requests: the configuration tables, login, a short status refresh, the daily
 * sign-in, the identity form and a time stamp. Login gets its player from GameState::login(),
 * while the other player requests are wrapped by playerAction(), which hands them one. Sign-in and
 * the identity form test everything before they write to the player, so a refusal leaves the rows
 * as they were. A sign-in turns the day into an item text, the text into pairs, and the pairs into
 * gold and spins.
 */
#include "standin/PlayerActions.h"

#include <string>
#include <string_view>
#include <vector>

#include "standin/TextRules.h"

namespace standin {

namespace {

using engine::Json;

// "gold:5000;spins:10" -> its pairs; a piece without a whole amount is skipped.
std::vector<std::pair<std::string, int64_t>> rewardItems(const std::string& items) {
    std::vector<std::pair<std::string, int64_t>> out;
    size_t start = 0;
    // With <= an empty text still makes one pass, on an empty piece that has no colon and adds
    // nothing. The last piece sets start to size + 1, which ends the loop.
    while (start <= items.size()) {
        size_t end = items.find(';', start);
        if (end == std::string::npos) end = items.size();
        const std::string_view piece(items.data() + start, end - start);
        const size_t colon = piece.find(':');
        if (colon != std::string_view::npos) {
            if (auto amount = wholeNumber(std::string(piece.substr(colon + 1))))
                out.emplace_back(std::string(piece.substr(0, colon)), *amount);
        }
        start = end + 1;
    }
    return out;
}

// The reward of a sign-in day: the "CONFIG_DAILY_REWARD" entry whose keep_day is that day.
std::string dailyItems(const GameState& state, int64_t day) {
    auto rows = state.tables().find("CONFIG_DAILY_REWARD");
    if (rows == state.tables().end()) return "";
    // The first row for the day wins. Sign-in days start at 1, so the fallback 0 for a row without
    // keep_day matches none of them.
    for (const auto& row : *rows)
        if (tableNumber(row, "keep_day", 0) == day) return row.value("items", "");
    return "";
}

// 17 digits and a final digit or X.
bool isIdNumber(const std::string& number) {
    // Comes first because the tests below index up to number[17].
    if (number.size() != 18) return false;
    for (size_t i = 0; i < 17; ++i)
        if (number[i] < '0' || number[i] > '9') return false;
    const char last = number[17];
    return (last >= '0' && last <= '9') || last == 'X' || last == 'x';
}

bool isBlank(const std::string& text) {
    // An empty text is blank too: there is no character to find, so the search gives npos.
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

}  // namespace

// The handlers keep a reference to `state`, so it must outlive every call made through the
// registry.
void registerPlayerActions(ActionRegistry& actions, GameState& state) {
    actions.add("User", "ad_data", [&state](const ApiForm&, ApiReply& reply) {
        for (const auto& [key, rows] : state.tables().items())
            for (const auto& row : rows) reply.add(key, row);
    });

    actions.add("User", "login", [&state](const ApiForm& form, ApiReply& reply) {
        Player& player = state.login(form);
        reply.add("DATA_USER", player.user);
        reply.add("DATA_USER_SESSION", state.sessionRow(player));
        reply.add("DATA_GAME_SYSTEM_INFO", state.systemRow());
        reply.add("DATA_USER_SLOT_INFO", player.slot);
        reply.add("DATA_USER_BUILDING_INFO", player.buildings);
    });

    actions.add("Service", "update",
                state.playerAction([&state](Player& player, const ApiForm&, ApiReply& reply) {
                    reply.add("DATA_GAME_SYSTEM_INFO", state.systemRow());
                    reply.add("DATA_USER", GameState::partOf(player.user, {"user_id", "gold", "spins"}));
                }));

    actions.add(
        "User", "daily_sign", state.playerAction([&state](Player& player, const ApiForm&, ApiReply& reply) {
            // The clock is read once, so today's key and the previous day's key cannot come from
            // two sides of midnight.
            const int64_t t = state.now();
            const std::string today = GameState::dayKey(t);
            const std::string last = player.user.value("daily_time_key", "");
            if (last == today) {
                reply.error("今日已签到");
                return;
            }
            const int64_t mark = player.user.value("daily_mark", int64_t{0});
            // The streak goes on only from yesterday's sign-in and from a mark of 1 to 6. Signed
            // yesterday with mark 3 gives day 4; mark 7, a missed day or a first sign-in gives day
            // 1.
            const bool continues = last == GameState::previousDayKey(t) && mark >= 1 && mark < 7;
            const int64_t day = continues ? mark + 1 : 1;
            // A day without a table entry yields no pairs: nothing is paid, but the day is still
            // recorded below. A name listed twice is paid twice, since each pair is added in turn.
            for (const auto& [name, amount] : rewardItems(dailyItems(state, day))) {
                if (name == "gold") {
                    player.user["gold"] = player.user.value("gold", int64_t{0}) + amount;
                } else if (name == "spins") {
                    // The slot row holds the balance that spinning reads; the user row carries a
                    // copy, so both must change together.
                    player.slot["user_spins"] = player.slot.value("user_spins", int64_t{0}) + amount;
                    player.user["spins"] = player.slot["user_spins"];
                }
            }
            player.user["daily_mark"] = day;
            player.user["daily_time_key"] = today;
            reply.add("DATA_USER",
                      GameState::partOf(player.user, {"gold", "spins", "daily_mark", "daily_time_key"}));
            reply.add("DATA_USER_SLOT_INFO", GameState::partOf(player.slot, {"user_spins"}));
        }));

    actions.add("User", "id_valide",
                state.playerAction([](Player& player, const ApiForm& form, ApiReply& reply) {
                    const std::string name = form.text("id_name");
                    const std::string number = form.text("id_number");
                    // Both fields are tested before either is stored, so a bad number does not
                    // leave a new name behind.
                    if (isBlank(name) || !isIdNumber(number)) {
                        reply.error("身份信息有误，请重新填写");
                        return;
                    }
                    player.user["id_name"] = name;
                    // Only the result of maskIdNumber() is kept and sent back; the number as typed
                    // is not written to the player.
                    player.user["id_number"] = GameState::maskIdNumber(number);
                    reply.add("DATA_USER", GameState::partOf(player.user, {"id_name", "id_number"}));
                }));

    actions.add("User", "quick_make",
                state.playerAction([&state](Player& player, const ApiForm&, ApiReply& reply) {
                    player.user["quick_make_time"] = state.now();
                    reply.add("DATA_USER", GameState::partOf(player.user, {"quick_make_time"}));
                }));
}

}  // namespace standin
