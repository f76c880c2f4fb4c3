#include "models/UserModel.h"

#include <stdexcept>

#include "core/HttpFields.h"
#include "core/NumberText.h"
#include "framework/CommonsFunc.h"
#include "framework/ModelHelper.h"
#include "framework/UpdateStyle.h"
#include "models/GameSysModel.h"
#include "models/UserSessionModel.h"

namespace {

bool isEmptyKey(const std::optional<std::string>& key) {
    return !key || key->empty();
}

// Whether the stored key `k` is older than the day key `than`.
bool isOlder(const std::string& k, const std::string& than) {
    const auto a = NumberText::whole<int32_t>(k, NumberText::Form::Exact);
    if (!a) return true;
    const auto b = NumberText::whole<int32_t>(than, NumberText::Form::Exact);
    return b && *a < *b;
}

}  // namespace

void UserModel::updateCommandData(const engine::Json& obj) {
    UpdateStyle::merge(data, obj);
}

void UserModel::API_Login(const std::string& platform_uid, const std::string& device_type,
                          const std::string& device_id, const std::string& channel_id,
                          const std::string& package_name, bool is_visual, engine::Owner owner,
                          std::function<void()> cb) {
    HttpFields datas{
        {"platform_uid", platform_uid}, {"device_type", device_type},
        {"device_id", device_id},       {"channel_id", channel_id},
        {"package_name", package_name}, {"is_visual", int64_t(is_visual ? 1 : 0)},
    };
    if (!cb) throw std::invalid_argument("API_Login without a completion");
    // The session's fields are this model's business whatever became of the caller.
    request("User/login", datas, engine::Owner::none(),
            [done = engine::Owned<void()>(std::move(owner), std::move(cb))] {
                ModelHelper& helper = ModelHelper::getInstance();
                helper.setExtHash("user_id", std::to_string(UserModel::getInstance().data.user_id));
                // An absent key stays absent: no "pass_key" field is sent then.
                helper.setExtHash("pass_key", UserSessionModel::getInstance().data.pass_key);
                done();
            });
}

void UserModel::API_DAILY(engine::Owner owner, std::function<void()> cb) {
    request("User/daily_sign", HttpFields{}, std::move(owner), std::move(cb));
}

void UserModel::API_IdCheck(const std::string& name, const std::string& id_number, engine::Owner owner,
                            std::function<void()> cb) {
    request("User/id_valide", HttpFields{{"id_name", name}, {"id_number", id_number}}, std::move(owner),
            std::move(cb));
}

void UserModel::API_ADData(engine::Owner owner, std::function<void()> cb) {
    request("User/ad_data", HttpFields{}, std::move(owner), std::move(cb));
}

void UserModel::API_quickmake(engine::Owner owner, std::function<void()> cb) {
    request("User/quick_make", HttpFields{}, std::move(owner), std::move(cb));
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
