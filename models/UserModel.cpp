#include "models/UserModel.h"

#include <charconv>

#include "framework/CommonsFunc.h"
#include "framework/UpdateStyle.h"
#include "models/GameSysModel.h"

namespace {

bool isEmptyKey(const std::optional<std::string>& key) {
    return !key || key->empty();
}

std::optional<int32_t> keyNumber(const std::string& key) {
    int32_t n = 0;
    auto r = std::from_chars(key.data(), key.data() + key.size(), n);
    if (r.ec != std::errc{} || r.ptr != key.data() + key.size()) return std::nullopt;
    return n;
}

// Whether the stored key `k` is older than the day key `than`.
bool isOlder(const std::string& k, const std::string& than) {
    const auto a = keyNumber(k);
    if (!a) return true;
    const auto b = keyNumber(than);
    return b && *a < *b;
}

}  // namespace

void UserModel::initDataListener() {
    setDataListen("DATA_USER", false, false);
}

void UserModel::updateCommandData(const engine::Json& obj) {
    UpdateStyle::merge(data, obj);
}

bool UserModel::isDailyTaskInToDay() {
    const auto& K = data.daily_time_key;
    if (isEmptyKey(K)) return true;
    return isOlder(*K, GameSysModel::getInstance().getTimeKey("day"));
}

std::map<int32_t, int32_t> UserModel::getDailyInfos(const std::optional<std::string>& time_key,
                                                    int32_t daily_mark) {
    if (time_key != std::string()) {
        data.daily_time_key = time_key;
        data.daily_mark = daily_mark;
    }
    const GameSysModel& sys = GameSysModel::getInstance();
    const std::string T = sys.getTimeKey("day");
    const std::string Y = sys.lastNightTimeKey();
    auto& K = data.daily_time_key;
    if (isEmptyKey(K) || isOlder(*K, Y)) data.daily_mark = 0;
    if (!K) K = "";

    const int32_t m = data.daily_mark;
    std::map<int32_t, int32_t> days;
    for (int32_t k = 1; k <= 7; ++k) {
        if (m == 0) {
            days[k] = k == 1 ? DAY_CLAIMABLE : DAY_LOCKED;
        } else if (k < m) {
            days[k] = DAY_SIGNED;
        } else if (k == m && *K == T) {
            days[k] = DAY_SIGNED;
        } else if (*K == Y && k == m + 1) {
            days[k] = DAY_CLAIMABLE;
        } else if (*K == Y && k == m) {
            days[k] = DAY_SIGNED;
        } else {
            days[k] = DAY_LOCKED;
        }
    }
    return days;
}

bool UserModel::isAllowLight(int32_t indexday) {
    const int32_t m = data.daily_mark;
    if (indexday != m) return indexday > m;
    return data.daily_time_key != GameSysModel::getInstance().getTimeKey("day");
}

bool UserModel::isIdCheck() {
    return (data.id_name && data.id_name->empty()) || (data.id_number && data.id_number->empty());
}

bool UserModel::isEnoughGold(double gold) {
    return double(data.gold) > gold;
}

std::string UserModel::userShortGold() {
    return CommonsFunc::userShortGoldNum(double(data.gold));
}

void UserModel::clearUserData() {
    data = UserVo{};
}
