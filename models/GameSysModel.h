#pragma once
// The game-system model: the "DATA_GAME_SYSTEM_INFO" record, the client's server clock and
// the calendar keys of the server day.
//
// Server clock: every row sets gap_time = device time - server_time - 1, so right after a
// row the server time reads server_time + 1 and then runs with the device clock. Before
// the first row gap_time is 0 and the server clock is the device clock. A server_time outside
// the years 0 to 9999 is logged and skipped: the clock anchors on the stamp held before.
//
// Server local time: the server time as a plain count of seconds added to 1970-01-01
// 00:00:00 in the device's time zone, that is, shifted by the zone's UTC offset at that
// instant. The offset of 1970 is used whatever the zone's offset is today, so no
// daylight-saving change ever applies. Every day, week and month key and every date text is
// read on that calendar, and each call reads the clock afresh.
//
// Heartbeat: "GAME_FixedUpdate" counts update_second down by the fixed step; at 0 it starts
// again from 3 s and API_ServiceUpdate sends "Service/update", unless the heartbeat is
// paused (an error alert is open) or no player has logged in. resetSecond is the
// before-send hook of every request, so the heartbeat goes out only after 3 s of game time
// without any request.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/EventValue.h"
#include "engine/Json.h"
#include "framework/BaseModel.h"
#include "framework/CommonsFunc.h"
#include "models/GameSysVo.h"

class GameSysModel : public BaseModel<GameSysModel> {
  public:
    static constexpr const char* DATA_KEY = "DATA_GAME_SYSTEM_INFO";

    using Span = std::chrono::seconds;

    GameSysVo data;
    // Device Unix time minus server time minus 1 s; set by every row.
    int64_t gap_time = 0;
    // The heartbeat countdown runs.
    bool isRunServerUpdate = true;
    // Seconds left until the next heartbeat.
    float update_second = 3.0f;
    // Heartbeats are not sent while set.
    bool isPauseServerUpdate = false;

    // The device's clock in whole Unix seconds (CommonsFunc::dateTimeSecond); tests put a
    // manual clock here. It is the device's, not the model's: a reset of the model keeps it.
    static inline std::function<int64_t()> deviceTime = [] { return CommonsFunc::dateTimeSecond(); };

    // Makes the record and subscribes the heartbeat to "GAME_FixedUpdate".
    void initDataVo() override;
    // Merges the row into `data`, then anchors the clock on its server_time.
    void updateCommandData(const engine::Json& obj) override;

    // The server's Unix time in seconds.
    int64_t getGameServerTime() const;
    // "day": the server local date "yyyyMMdd"; "week": the date of the Monday that began the
    // current week (a Sunday belongs to the week that began six days before); "month":
    // "yyyyMM01". Absent or any other text (compared exactly): "0".
    std::string getTimeKey(const std::optional<std::string>& time_type) const;
    // The server local date of the day before, "yyyyMMdd".
    std::string lastNightTimeKey() const;
    // The countdown to the server time `end`: "0:00:00" once it is reached, else hours
    // (not wrapped at 24), minutes and seconds with at least two digits each, "01:02:05".
    std::string getTimeSecond(int64_t end) const;

    // Heartbeat flags.
    void resetSecond() { update_second = 3.0f; }
    void PauseServerUpdate() { isPauseServerUpdate = true; }
    void ContinueServerUpdate() { isPauseServerUpdate = false; }
    void closeRunServerUpdate() { isRunServerUpdate = false; }
    void startRunServerUpdate() { isRunServerUpdate = true; }
    // Sends one "Service/update" unless paused or while the player's user_id is below 1.
    void API_ServiceUpdate();
    // The fixed-step handler of the heartbeat countdown; the event's value is ignored.
    void GAME_FixedUpdate(const EventValue& value);

    // --- Operations that the game itself does not call ---

    // The text stored under "GameSysModel_getDeviceId" in the preferences (empty when none).
    std::string getDeviceId() const;
    void setDeviceId(const std::string& device);
    // Server local time "HH:mm:ss".
    std::string getGameCurrentServerTimeFormat() const;
    // Server local date as the number yyyyMMdd, and date and time as yyyyMMddHHmmss.
    int64_t getGameServerYmd() const;
    int64_t getGameServerYmdHis() const;
    // `datastr` read as a date and time ("yyyy-MM-dd HH:mm:ss", "yyyy/MM/dd HH:mm", or a
    // date alone; "-", "/" or "." between the date's parts) minus the start of today's
    // server local date; zero when that lies a full day or more in the past. A text that
    // is no date is logged and gives zero.
    Span getTimeDayInGapDate(const std::string& datastr) const;
    // From the server local time now to the start of the next day, of the first day of the
    // next month, of the next Monday (7 days ahead on a Monday), of the day `days` ahead.
    Span getTimeSecondInNextDay() const;
    Span getTimeSecondInNextMonth() const;
    Span getTimeSecondInNextWeek() const;
    Span getTimeSecondInGapDay(int32_t days) const;
    // getTimeSecondInGapDay(days) as text: below one whole day "[-][d.]hh:mm:ss", else
    // "{days}天hh:mm:ss".
    std::string getTimeSecondInGapDayToString(int32_t days) const;

    // The server local time of a server time: the count of seconds since 1970-01-01
    // 00:00:00 on the device zone's calendar, shifted by that zone's offset of 1970.
    static int64_t serverLocalTime(int64_t serverTime);
    // getTimeKey at a given server time.
    static std::string timeKeyAt(const std::optional<std::string>& time_type, int64_t serverTime);
    // The device zone's UTC offset, in seconds, at 1970-01-01 00:00:00 UTC.
    static int64_t zoneOffsetAt1970();

  private:
    int64_t serverLocalNow() const { return serverLocalTime(getGameServerTime()); }
};
