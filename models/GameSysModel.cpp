#include "models/GameSysModel.h"

#include <charconv>
#include <cstdio>
#include <ctime>
#include <limits>

#include "core/GameEventManager.h"
#include "core/HttpFields.h"
#include "core/Listener.h"
#include "core/SysPlayerPrefs.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "framework/CommonsFunc.h"
#include "framework/UpdateStyle.h"
#include "models/UserModel.h"

namespace {

using namespace std::chrono;

constexpr int64_t kDay = 86400;
// The server stamps that the clock accepts: years 0000 to 9999. Within them the clock's
// arithmetic and the calendar keys cannot overflow.
constexpr int64_t kEarliestStamp = -62167219200;  // 0000-01-01 00:00:00
constexpr int64_t kLatestStamp = 253402300799;    // 9999-12-31 23:59:59
const char* const kDeviceIdKey = "GameSysModel_getDeviceId";

// A server local time broken down on the calendar (read as if it were UTC).
struct Civil {
    int y, m, d, H, M, S;
    int weekday;  // Sunday 0 .. Saturday 6
};

Civil civilOf(int64_t local) {
    const sys_seconds t{seconds(local)};
    const sys_days day = floor<days>(t);
    const year_month_day ymd{day};
    const hh_mm_ss hms{t - day};
    return {int(ymd.year()),
            int(unsigned(ymd.month())),
            int(unsigned(ymd.day())),
            int(hms.hours().count()),
            int(hms.minutes().count()),
            int(hms.seconds().count()),
            int(weekday{day}.c_encoding())};
}

// Seconds of the start of the day that holds `local`.
int64_t startOfDay(int64_t local) {
    return duration_cast<seconds>(floor<days>(sys_seconds{seconds(local)}).time_since_epoch()).count();
}

std::string ymdText(int64_t local) {
    const Civil c = civilOf(local);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d", c.y, c.m, c.d);
    return buf;
}

std::string twoDigits(int64_t v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02lld", static_cast<long long>(v));
    return buf;
}

// Reads "Y-M-D", "Y-M-D H:m" or "Y-M-D H:m:s" ("/" or "." may stand for "-", "T" for the
// blank) as seconds on the calendar; nothing when the text is no valid date and time.
std::optional<int64_t> parseDateTime(const std::string& text) {
    const char* p = text.data();
    const char* end = p + text.size();
    auto number = [&](int minDigits, int maxDigits, int& out) {
        const char* start = p;
        while (p < end && p - start < maxDigits && *p >= '0' && *p <= '9') ++p;
        if (p - start < minDigits) return false;
        std::from_chars(start, p, out);
        return true;
    };
    auto skipBlanks = [&] {
        while (p < end && *p == ' ') ++p;
    };
    skipBlanks();
    int y = 0, mo = 0, d = 0, H = 0, M = 0, S = 0;
    if (!number(4, 4, y) || p == end) return std::nullopt;
    const char sep = *p;
    if (sep != '-' && sep != '/' && sep != '.') return std::nullopt;
    ++p;
    if (!number(1, 2, mo) || p == end || *p != sep) return std::nullopt;
    ++p;
    if (!number(1, 2, d)) return std::nullopt;
    if (p < end && (*p == ' ' || *p == 'T')) {
        ++p;
        skipBlanks();
        if (!number(1, 2, H) || p == end || *p != ':') return std::nullopt;
        ++p;
        if (!number(2, 2, M)) return std::nullopt;
        if (p < end && *p == ':') {
            ++p;
            if (!number(2, 2, S)) return std::nullopt;
        }
    }
    skipBlanks();
    if (p != end) return std::nullopt;
    const year_month_day ymd{year(y), month(unsigned(mo)), day(unsigned(d))};
    if (!ymd.ok() || H > 23 || M > 59 || S > 59) return std::nullopt;
    return duration_cast<seconds>(sys_days(ymd).time_since_epoch()).count() + H * 3600 + M * 60 + S;
}

}  // namespace

void GameSysModel::initDataVo() {
    data = GameSysVo{};
    GameEventManager::AddEventListener(
        "GAME_FixedUpdate", Listener::of(engine::Owner::none(), this, &GameSysModel::GAME_FixedUpdate));
}

void GameSysModel::GAME_FixedUpdate(const EventValue& /*value*/) {
    if (!isRunServerUpdate) return;
    update_second -= float(engine::Engine::kFixedStep);
    if (update_second <= 0) {
        update_second = 3.0f;
        API_ServiceUpdate();
    }
}

void GameSysModel::API_ServiceUpdate() {
    if (isPauseServerUpdate) return;
    if (UserModel::getInstance().data.user_id < 1) return;
    // One completion shared by every heartbeat; it has nothing to do.
    static const std::function<void()> done = [] {};
    request("Service/update", HttpFields{}, engine::Owner::none(), done);
}

void GameSysModel::updateCommandData(const engine::Json& obj) {
    const int64_t heldStamp = data.server_time;
    UpdateStyle::merge(data, obj);
    if (data.server_time < kEarliestStamp || data.server_time > kLatestStamp) {
        engine::log::error("GameSysModel: server_time " + std::to_string(data.server_time) +
                           " lies outside the years 0 to 9999; skipped");
        data.server_time = heldStamp;
    }
    // A row without "server_time" anchors the clock again on the stamp already held.
    gap_time = deviceTime() - data.server_time - 1;
}

int64_t GameSysModel::getGameServerTime() const {
    return deviceTime() - gap_time;
}

int64_t GameSysModel::zoneOffsetAt1970() {
    // The zone may have changed since the last call (TZ is read again by tzset).
    tzset();
    const std::time_t epoch = 0;
    std::tm local{};
    if (!localtime_r(&epoch, &local)) return 0;
    return local.tm_gmtoff;
}

int64_t GameSysModel::serverLocalTime(int64_t serverTime) {
    return serverTime + zoneOffsetAt1970();
}

std::string GameSysModel::timeKeyAt(const std::optional<std::string>& time_type, int64_t serverTime) {
    if (!time_type) return "0";
    const int64_t local = serverLocalTime(serverTime);
    if (*time_type == "day") return ymdText(local);
    if (*time_type == "week") {
        const int w = civilOf(local).weekday;
        return ymdText(local - (w == 0 ? 6 * kDay : (w - 1) * kDay));
    }
    if (*time_type == "month") {
        const std::string ymd = ymdText(local);
        return ymd.substr(0, ymd.size() - 2) + "01";
    }
    return "0";
}

std::string GameSysModel::getTimeKey(const std::optional<std::string>& time_type) const {
    return timeKeyAt(time_type, getGameServerTime());
}

std::string GameSysModel::lastNightTimeKey() const {
    return ymdText(serverLocalNow() - kDay);
}

std::string GameSysModel::getTimeSecond(int64_t end) const {
    int64_t s = 0;
    // An `end` that far from now lies beyond every countdown: past, or as far ahead as can be.
    if (__builtin_sub_overflow(end, getGameServerTime(), &s))
        s = end < 0 ? 0 : std::numeric_limits<int64_t>::max();
    if (s <= 0) return "0:00:00";
    return twoDigits(s / 3600) + ":" + twoDigits(s % 3600 / 60) + ":" + twoDigits(s % 3600 % 60);
}

std::string GameSysModel::getDeviceId() const {
    return SysPlayerPrefs::GetValue(kDeviceIdKey);
}

void GameSysModel::setDeviceId(const std::string& device) {
    SysPlayerPrefs::Save(kDeviceIdKey, device);
}

std::string GameSysModel::getGameCurrentServerTimeFormat() const {
    const Civil c = civilOf(serverLocalNow());
    return twoDigits(c.H) + ":" + twoDigits(c.M) + ":" + twoDigits(c.S);
}

int64_t GameSysModel::getGameServerYmd() const {
    const Civil c = civilOf(serverLocalNow());
    return int64_t(c.y) * 10000 + c.m * 100 + c.d;
}

int64_t GameSysModel::getGameServerYmdHis() const {
    const Civil c = civilOf(serverLocalNow());
    return (int64_t(c.y) * 10000 + c.m * 100 + c.d) * 1000000 + c.H * 10000 + c.M * 100 + c.S;
}

GameSysModel::Span GameSysModel::getTimeDayInGapDate(const std::string& datastr) const {
    const auto when = parseDateTime(datastr);
    if (!when) {
        engine::log::error("getTimeDayInGapDate: not a date: " + datastr);
        return Span::zero();
    }
    const Span gap{*when - startOfDay(serverLocalNow())};
    // Whole days of the span, truncated toward zero as a span's day part is.
    if (gap.count() / kDay < 0) return Span::zero();
    return gap;
}

GameSysModel::Span GameSysModel::getTimeSecondInNextDay() const {
    return getTimeSecondInGapDay(1);
}

GameSysModel::Span GameSysModel::getTimeSecondInNextMonth() const {
    const int64_t now = serverLocalNow();
    const year_month_day today{floor<days>(sys_seconds{seconds(now)})};
    const year_month_day first = (today.year() / today.month() / 1) + months(1);
    return Span{duration_cast<seconds>(sys_days(first).time_since_epoch()).count() - now};
}

GameSysModel::Span GameSysModel::getTimeSecondInNextWeek() const {
    const int w = civilOf(serverLocalNow()).weekday;
    const int ahead = (8 - w) % 7;
    return getTimeSecondInGapDay(ahead == 0 ? 7 : ahead);
}

GameSysModel::Span GameSysModel::getTimeSecondInGapDay(int32_t days) const {
    const int64_t now = serverLocalNow();
    return Span{startOfDay(now) + int64_t(days) * kDay - now};
}

std::string GameSysModel::getTimeSecondInGapDayToString(int32_t days) const {
    const int64_t s = getTimeSecondInGapDay(days).count();
    const int64_t wholeDays = s / kDay;
    if (wholeDays < 1) {
        const int64_t a = s < 0 ? -s : s;
        std::string out = s < 0 ? "-" : "";
        if (a / kDay > 0) out += std::to_string(a / kDay) + ".";
        return out + twoDigits(a % kDay / 3600) + ":" + twoDigits(a % 3600 / 60) + ":" + twoDigits(a % 60);
    }
    return std::to_string(wholeDays) + "天" + twoDigits(s % kDay / 3600) + ":" + twoDigits(s % 3600 / 60) +
           ":" + twoDigits(s % 60);
}
