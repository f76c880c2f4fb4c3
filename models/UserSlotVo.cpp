#include "models/UserSlotVo.h"

#include <algorithm>
#include <cctype>

#include "core/NumberText.h"
#include "core/SecretMask.h"
#include "engine/Log.h"

namespace {

// The text as JSON, or null (logged) when it does not parse.
engine::Json parsed(const std::string& text, const char* field) {
    std::string why;
    engine::Json value = engine::parseJson(text, &why);
    if (value.is_discarded()) {
        engine::log::error(std::string("UserSlotVo: ") + field + " is not JSON (" + why +
                           "): " + SecretMask::text(text));
        return nullptr;
    }
    return value;
}

std::string lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}  // namespace

std::vector<int32_t> UserSlotVo::LastResult() const {
    std::vector<int32_t> symbols;
    if (!last_result || last_result->empty()) return symbols;
    const engine::Json list = parsed(*last_result, "last_result");
    if (!list.is_array()) {
        if (!list.is_null())
            engine::log::error("UserSlotVo: last_result is not a JSON array: " +
                               SecretMask::text(*last_result));
        return symbols;
    }
    for (const engine::Json& item : list) {
        const std::string text = property::valueText(item);
        if (auto n = NumberText::toInt32(text))
            symbols.push_back(*n);
        else
            engine::log::error("UserSlotVo: last_result holds a symbol that is not a whole number: " +
                               SecretMask::text(text));
    }
    return symbols;
}

std::map<std::string, int32_t> UserSlotVo::EnemyStoleSeats() const {
    std::map<std::string, int32_t> seats;
    if (!enemy_stole_seats || enemy_stole_seats->empty()) return seats;
    const engine::Json object = parsed(*enemy_stole_seats, "enemy_stole_seats");
    if (!object.is_object()) {
        if (!object.is_null())
            engine::log::error("UserSlotVo: enemy_stole_seats is not a JSON object: " +
                               SecretMask::text(*enemy_stole_seats));
        return seats;
    }
    for (const auto& [seat, value] : object.items()) {
        const std::string text = property::valueText(value);
        if (lowered(text) == "false") {
            seats[seat] = 0;
        } else if (auto n = NumberText::toInt32(text)) {
            seats[seat] = *n;
        } else {
            engine::log::error("UserSlotVo: enemy_stole_seats has a seat " + SecretMask::text(seat) +
                               " that is neither false nor a whole number: " + SecretMask::text(text));
        }
    }
    return seats;
}

const BaseVo::Table& UserSlotVo::properties() const {
    static const Table table = Table::of<UserSlotVo>({
        {"user_id", &UserSlotVo::user_id},
        {"user_spins", &UserSlotVo::user_spins},
        {"use_slot_level", &UserSlotVo::use_slot_level},
        {"used_spins", &UserSlotVo::used_spins},
        {"all_reward_gold", &UserSlotVo::all_reward_gold},
        {"all_reward_spins", &UserSlotVo::all_reward_spins},
        {"slot_status", &UserSlotVo::slot_status},
        {"all_reward_stole", &UserSlotVo::all_reward_stole},
        {"all_reward_attack", &UserSlotVo::all_reward_attack},
        {"all_reward_protect", &UserSlotVo::all_reward_protect},
        {"last_reward_gold", &UserSlotVo::last_reward_gold},
        {"last_result", &UserSlotVo::last_result},
        {"last_spin_level", &UserSlotVo::last_spin_level},
        {"enemy_stole_count", &UserSlotVo::enemy_stole_count},
        {"enemy_stole_seats", &UserSlotVo::enemy_stole_seats},
        {"convert_time", &UserSlotVo::convert_time},
        {"LastResult", &UserSlotVo::LastResult},
        {"EnemyStoleSeats", &UserSlotVo::EnemyStoleSeats},
    });
    return table;
}
