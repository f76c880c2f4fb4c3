#include "models/UserSlotModel.h"

#include <limits>
#include <optional>
#include <string_view>
#include <utility>

#include "core/NumberText.h"
#include "engine/Log.h"
#include "framework/UpdateStyle.h"
#include "models/GameSysModel.h"
#include "models/config/ConfigGameModel.h"
#include "models/config/ConfigSlotTimerModel.h"

namespace {

// N of a condition "x:N" (the part after the first colon, up to the next one).
std::optional<int32_t> spinsNeeded(const std::optional<std::string>& condition) {
    if (!condition) return std::nullopt;
    std::string_view text = *condition;
    const auto colon = text.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    text = text.substr(colon + 1);
    return NumberText::toInt32(text.substr(0, text.find(':')));
}

}  // namespace

void UserSlotModel::updateCommandData(const engine::Json& obj) {
    UpdateStyle::merge(data, obj);
}

void UserSlotModel::API_result(int32_t spin_level, engine::Owner owner, std::function<void()> cb) {
    request("Slot/result", HttpFields{{"spin_level", int64_t(spin_level)}}, std::move(owner), std::move(cb));
}

void UserSlotModel::API_reconvertSpin(engine::Owner owner, std::function<void()> cb) {
    request("Slot/reconvertSpin", HttpFields{}, std::move(owner), std::move(cb));
}

int64_t UserSlotModel::hasConvertSpins() const {
    if (data.convert_time == 0) return 0;
    const int64_t serverTime = GameSysModel::getInstance().getGameServerTime();
    if (serverTime < data.convert_time) return 0;
    const auto& confs = ConfigGameModel::getInstance().confs;
    const ConfigGameVo* minutesRow = confs.find(4);
    const ConfigGameVo* spinsRow = confs.find(5);
    if (!minutesRow || !spinsRow) {
        engine::log::error("hasConvertSpins: CONFIG_GAME lacks the row of Id 4 or 5; no spins regenerate");
        return 0;
    }
    const int64_t minutesPerStep = minutesRow->value;
    const int64_t spinsPerStep = spinsRow->value;
    if (minutesPerStep <= 0) {
        engine::log::error("hasConvertSpins: CONFIG_GAME Id 4 holds " + std::to_string(minutesPerStep) +
                           " minutes per step; no spins regenerate");
        return 0;
    }
    const int64_t steps = (serverTime - data.convert_time) / 60 / minutesPerStep;
    int64_t regenerated = 0;
    if (__builtin_mul_overflow(steps, spinsPerStep, &regenerated))
        regenerated =
            spinsPerStep < 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    const int64_t fullSpin = GameSysModel::getInstance().data.FullSpin();
    int64_t held = 0;
    // A sum past the int64 range lies below the cap when it ran off the bottom (a negative
    // step and a huge debt of spins), above it when it ran off the top.
    const bool overflowed = __builtin_add_overflow(data.user_spins, regenerated, &held);
    if (overflowed ? regenerated < 0 : held <= fullSpin) return regenerated;
    return fullSpin - data.user_spins;
}

int32_t UserSlotModel::getUpSpin(int32_t spin_level) const {
    for (const auto& [id, row] : ConfigSlotTimerModel::getInstance().confs) {
        const std::optional<int32_t> needed = spinsNeeded(row.condition);
        if (!needed) {
            engine::log::error("getUpSpin: CONFIG_SLOT_TIMER Id " + std::to_string(id) +
                               " has the condition \"" + row.condition.value_or("") +
                               "\" without a number after a colon; skipped");
            continue;
        }
        if (data.user_spins < *needed) return 1;
        if (row.timer > spin_level) return row.timer;
    }
    return 1;
}

bool UserSlotModel::isShowEnemyView() const {
    return data.slot_status == SLOT_STATUS_ATTACK || data.slot_status == SLOT_STATUS_STOLE;
}

void UserSlotModel::clear() {
    data = UserSlotVo();
}
