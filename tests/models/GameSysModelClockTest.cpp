/*
 * Pins down the server clock and the dates, countdowns and spans computed from it. A system row
 * stores server_time and anchors gap_time against the device clock; getGameServerTime then gives
 * the device time less that gap, and the calendar functions shift it by the zone's offset. Tests
 * fix the zone and the device time so that results are exact. The model is a singleton that keeps
 * its stamp and gap, so a test that sends no row and expects the device time needs a gap_time of
 * 0.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "EngineFixture.h"
#include "PinnedZone.h"
#include "ServerClock.h"
#include "core/SysPlayerPrefs.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "framework/CommonsFunc.h"
#include "framework/ModelEventManager.h"
#include "models/GameSysModel.h"

using engine::Json;
using servertest::ManualDeviceClock;
using servertest::utc;

namespace {

// Puts the row straight on the model bus, without a request or the reply dispatch. The callers
// check the model on the next line, so the row must be applied before the dispatch returns.
void sendSystemRow(const std::string& json) {
    ModelEventManager::DispatchEvent("DATA_GAME_SYSTEM_INFO", Json::parse(json));
}

}  // namespace

TEST(GameSysModelClock, BeforeAnyRowTheServerClockIsTheDeviceClock) {
    GameSysModel& sys = GameSysModel::getInstance();
    sys.gap_time = 0;
    // The real clock is running here, so the server time is held between two readings of it; an
    // equality could fail when a second ticks over.
    const int64_t before = CommonsFunc::dateTimeSecond();
    const int64_t server = sys.getGameServerTime();
    EXPECT_GE(server, before);
    EXPECT_LE(server, CommonsFunc::dateTimeSecond());

    // 20:00 UTC on 3 March plus eight hours is 04:00 on the 4th, so the day key differs from the
    // UTC date.
    PinnedZone zone("CST-8");
    ManualDeviceClock device(utc(2024, 3, 3, 20, 0, 0));
    EXPECT_EQ(sys.getGameServerTime(), device.now);
    EXPECT_EQ(sys.getTimeKey("day"), "20240304") << "the device clock under the zone's offset";
}

TEST(GameSysModelClock, EveryRowAnchorsTheClockOnTheServerTimeHeld) {
    PinnedZone zone("UTC0");
    ManualDeviceClock device(utc(2030, 6, 1, 12, 0, 0));
    GameSysModel& sys = GameSysModel::getInstance();
    const int64_t S = utc(2024, 3, 4, 10, 0, 0);

    sendSystemRow(R"({"server_time": )" + std::to_string(S) + R"(, "full_spin": 90})");
    // The extra second moves the clock ahead of the stamp: device time less this gap is S + 1, not
    // S.
    EXPECT_EQ(sys.gap_time, device.now - S - 1);
    EXPECT_EQ(sys.getGameServerTime(), S + 1);
    EXPECT_EQ(sys.data.full_spin, 90);

    device.now += 10;
    EXPECT_EQ(sys.getGameServerTime(), S + 11) << "the server clock runs with the device clock";
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds, counted from the server clock at S + 11.
    EXPECT_EQ(sys.getTimeSecond(S + 11 + 3725), "01:02:05");

    device.now += 50;
    // The clock stood at S + 61 before this row. Since the row carries no stamp, the old one is
    // anchored again at the present device time and the clock falls back to S + 1.
    sendSystemRow(R"({"full_spin": 70})");
    EXPECT_EQ(sys.getGameServerTime(), S + 1) << "a row without server_time anchors on the stamp held";
    EXPECT_EQ(sys.data.full_spin, 70);
    EXPECT_EQ(sys.data.server_time, S);
}

TEST(GameSysModelClock, StampsBeyondTheCalendarAreSkipped) {
    PinnedZone zone("UTC0");
    ManualDeviceClock device(utc(2030, 6, 1, 12, 0, 0));
    GameSysModel& sys = GameSysModel::getInstance();
    const int64_t S = utc(2024, 3, 4, 10, 0, 0);
    // The first two are the limits of a 64-bit integer; the others lie one second outside the last
    // stamps accepted below, 253402300799 and -62167219200.
    const char* stamps[] = {"9223372036854775807", "-9223372036854775808", "253402300800", "-62167219201"};
    for (const char* stamp : stamps) {
        // A good row opens each round, so that the stamp held and the anchor are known before the
        // bad one arrives.
        sendSystemRow(R"({"server_time": )" + std::to_string(S) + "}");
        // Starts after the good row, so an error found in it belongs to the bad stamp.
        engine::log::Capture log;
        sendSystemRow(std::string(R"({"server_time": )") + stamp + R"(, "full_spin": 80})");
        EXPECT_EQ(sys.data.server_time, S) << stamp;
        EXPECT_EQ(sys.getGameServerTime(), S + 1) << stamp << ": the clock keeps the stamp held";
        EXPECT_EQ(sys.getTimeKey("day"), "20240304") << stamp;
        EXPECT_EQ(sys.data.full_spin, 80) << stamp << ": the rest of the row still counts";
        EXPECT_TRUE(log.containsError(std::string("server_time ") + stamp)) << stamp;
        device.now += 5;
    }
    // The last days of the calendar are still taken.
    sendSystemRow(R"({"server_time": 253402300799})");
    // The limit applies to the stamp and not to the running clock, which stands one second past
    // the last accepted stamp here.
    EXPECT_EQ(sys.getGameServerTime(), 253402300800);
    sendSystemRow(R"({"server_time": -62167219200})");
    EXPECT_EQ(sys.getGameServerTime(), -62167219199);

    // Countdowns to a server-given end that far away neither overflow nor turn around.
    sendSystemRow(R"({"server_time": -1001})");
    // The clock is at -1000, so the true difference exceeds the 64-bit maximum by 1000 and must
    // stop at that maximum: 9223372036854775807 seconds are 2562047788015215 hours and 1807
    // seconds, hence 30:07.
    EXPECT_EQ(sys.getTimeSecond(std::numeric_limits<int64_t>::max()), "2562047788015215:30:07");
    EXPECT_EQ(sys.getTimeSecond(std::numeric_limits<int64_t>::min()), "0:00:00");
    sendSystemRow(R"({"server_time": 1000})");
    // With the clock at 1001 the difference falls below the 64-bit minimum; if it wrapped, it
    // would turn into a huge positive countdown.
    EXPECT_EQ(sys.getTimeSecond(std::numeric_limits<int64_t>::min()), "0:00:00");
    // Leaves the singleton on an ordinary stamp instead of the extreme one.
    sendSystemRow(R"({"server_time": )" + std::to_string(S) + "}");
}

// A week's key is the date of its Monday and a month's key the date of its first day, both in the
// zone's local time. A type other than the exact words "day", "week" and "month" gives "0", as
// does an absent one.
TEST(GameSysModelClock, CalendarKeysOfTheServerDay) {
    struct Case {
        const char* zone;
        int64_t serverTime;
        std::optional<std::string> type;
        const char* expected;
    };
    const std::optional<std::string> absent;
    // In the Singapore rows, 16:15 UTC plus 7:30 is 23:45 on the 14th and 16:30 is midnight of the
    // 15th. An offset of +8 would already put the first at 00:15 on the 15th.
    const Case cases[] = {
        {"UTC0", utc(2024, 3, 4, 10), "day", "20240304"},
        {"UTC0", utc(2024, 3, 4, 10), "week", "20240304"},           // a Monday is its own week
        {"UTC0", utc(2024, 3, 9, 10), "week", "20240304"},           // Saturday: five days back
        {"UTC0", utc(2024, 3, 10, 23, 59, 59), "week", "20240304"},  // Sunday: six days back
        {"UTC0", utc(2024, 3, 11, 0), "week", "20240311"},
        {"UTC0", utc(2024, 3, 2, 10), "week", "20240226"},     // across a month end
        {"UTC0", utc(2025, 1, 1, 0, 30), "week", "20241230"},  // across a year end
        {"UTC0", utc(2023, 1, 1, 12), "week", "20221226"},     // a Sunday on 1 January
        {"UTC0", utc(2024, 3, 4, 10), "month", "20240301"},
        {"UTC0", utc(2024, 2, 29, 23, 59, 59), "month", "20240201"},
        {"UTC0", utc(2024, 12, 31, 12), "month", "20241201"},
        {"UTC0", utc(2024, 3, 4, 10), "Day", "0"},
        {"UTC0", utc(2024, 3, 4, 10), "", "0"},
        {"UTC0", utc(2024, 3, 4, 10), "year", "0"},
        {"UTC0", utc(2024, 3, 4, 10), absent, "0"},
        // UTC+8: Sunday 20:00 UTC is already Monday 04:00.
        {"CST-8", utc(2024, 3, 3, 20), "day", "20240304"},
        {"CST-8", utc(2024, 3, 3, 20), "week", "20240304"},
        {"CST-8", utc(2024, 2, 29, 16), "month", "20240301"},
        // UTC-5: 1 January 03:00 UTC is still 31 December.
        {"EST5", utc(2025, 1, 1, 3), "day", "20241231"},
        {"EST5", utc(2025, 1, 1, 3), "month", "20241201"},
        // Summer time in force today but not on 1 January 1970: the winter offset (+1) holds,
        // so 22:30 UTC is still the 14th (the summer offset would give the 15th).
        {"CET-1CEST,M3.5.0,M10.5.0/3", utc(2024, 7, 14, 22, 30), "day", "20240714"},
        {"CET-1CEST,M3.5.0,M10.5.0/3", utc(2024, 7, 14, 23, 0), "day", "20240715"},
        // A zone whose offset has changed since 1970 (+7:30 then, +8 now).
        {"Asia/Singapore", utc(2024, 7, 14, 16, 15), "day", "20240714"},
        {"Asia/Singapore", utc(2024, 7, 14, 16, 30), "day", "20240715"},
    };
    for (const Case& c : cases) {
        PinnedZone zone(c.zone);
        // No row is sent, so the case's time reaches the model through the device clock alone.
        ManualDeviceClock device(c.serverTime);
        EXPECT_EQ(GameSysModel::getInstance().getTimeKey(c.type), c.expected)
            << c.zone << " at " << c.serverTime << " type " << c.type.value_or("(absent)");
    }
}

TEST(GameSysModelClock, ZoneOffsetIsTheOneOf1970) {
    struct Case {
        const char* zone;
        int64_t offset;
    };
    // In these zone texts the sign counts westward: "CST-8" lies eight hours east of UTC and gives
    // +28800, "EST5" five hours west and gives -18000. The summer rule of the fourth adds nothing,
    // as January 1970 falls in its winter.
    const Case cases[] = {{"UTC0", 0},
                          {"CST-8", 8 * 3600},
                          {"EST5", -5 * 3600},
                          {"CET-1CEST,M3.5.0,M10.5.0/3", 3600},
                          {"Asia/Singapore", 7 * 3600 + 1800}};
    for (const Case& c : cases) {
        PinnedZone zone(c.zone);
        EXPECT_EQ(GameSysModel::zoneOffsetAt1970(), c.offset) << c.zone;
    }
}

TEST(GameSysModelClock, LastNightKeyIsTheDayBefore) {
    struct Case {
        int64_t serverTime;
        const char* expected;
    };
    // The step back must follow the calendar: 1 March gives the 29th in the leap year 2024 and the
    // 28th in 2023, and 1 January goes back into the old year.
    const Case cases[] = {
        {utc(2025, 1, 1, 0, 30), "20241231"},
        {utc(2024, 3, 1, 0, 0), "20240229"},
        {utc(2023, 3, 1, 23, 59, 59), "20230228"},
        {utc(2024, 3, 4, 10), "20240303"},
    };
    PinnedZone zone("UTC0");
    for (const Case& c : cases) {
        ManualDeviceClock device(c.serverTime);
        EXPECT_EQ(GameSysModel::getInstance().lastNightTimeKey(), c.expected) << c.serverTime;
    }
    PinnedZone east("CST-8");
    // The step starts from the local date. Taken from the UTC date, still 31 December, it would
    // give "20241230".
    ManualDeviceClock device(utc(2024, 12, 31, 16, 0));  // 1 January 00:00 at +8
    EXPECT_EQ(GameSysModel::getInstance().lastNightTimeKey(), "20241231");
}

TEST(GameSysModelClock, CountdownText) {
    struct Case {
        int64_t ahead;
        const char* expected;
    };
    // A time reached or past gives "0:00:00" with a single hour digit, while a running countdown
    // pads its hours to two. Hours are not carried into days: 86400 seconds read "24:00:00", and
    // 360000 take a third digit.
    const Case cases[] = {
        {0, "0:00:00"},      {-5, "0:00:00"},      {1, "00:00:01"},
        {3725, "01:02:05"},  {86399, "23:59:59"},  {86400, "24:00:00"},
        {90000, "25:00:00"}, {359999, "99:59:59"}, {360000, "100:00:00"},
    };
    // No zone is pinned, because a countdown is the difference of two second counts and no offset
    // enters it.
    ManualDeviceClock device(utc(2024, 3, 4, 10));
    for (const Case& c : cases)
        EXPECT_EQ(GameSysModel::getInstance().getTimeSecond(device.now + c.ahead), c.expected) << c.ahead;
}

TEST(GameSysModelClock, DateTextsAndSpans) {
    PinnedZone zone("CST-8");
    // Monday 2024-03-04 10:00:00 at +8.
    ManualDeviceClock device(utc(2024, 3, 4, 2, 0, 0));
    GameSysModel& sys = GameSysModel::getInstance();
    const int64_t h = 3600, d = 86400;

    EXPECT_EQ(sys.getGameCurrentServerTimeFormat(), "10:00:00");
    EXPECT_EQ(sys.getGameServerYmd(), 20240304);
    EXPECT_EQ(sys.getGameServerYmdHis(), 20240304100000);
    // From 10:00 local time, 14 hours remain to midnight; the spans below are these 14 hours plus
    // whole days.
    EXPECT_EQ(sys.getTimeSecondInNextDay().count(), 14 * h);
    EXPECT_EQ(sys.getTimeSecondInNextWeek().count(), 6 * d + 14 * h) << "on a Monday the next Monday";
    // The midnight that opens 5 March is 14 hours off, and 1 April follows 27 days later.
    EXPECT_EQ(sys.getTimeSecondInNextMonth().count(), 27 * d + 14 * h);
    // The gap counts from today's opening midnight, so 0 points 10 hours back and 3 to the start
    // of 7 March.
    EXPECT_EQ(sys.getTimeSecondInGapDay(0).count(), -10 * h);
    EXPECT_EQ(sys.getTimeSecondInGapDay(3).count(), 2 * d + 14 * h);

    struct TextCase {
        int32_t days;
        const char* expected;
    };
    // The day part is left out when it is zero. A positive span marks its days with 天, a negative
    // one puts a dot after them: -2 reaches back to the start of 2 March, 2 days and 10 hours ago.
    const TextCase texts[] = {{0, "-10:00:00"}, {1, "14:00:00"}, {3, "2天14:00:00"}, {-2, "-2.10:00:00"}};
    for (const TextCase& c : texts)
        EXPECT_EQ(sys.getTimeSecondInGapDayToString(c.days), c.expected) << c.days;

    struct GapCase {
        const char* text;
        int64_t expected;
    };
    // Spans are measured from today's local midnight and not from 10:00, so noon tomorrow is 36
    // hours. One second past yesterday's midnight still counts, at -86399, but 25 hours back gives
    // 0. An impossible date and a text that is no date give 0 too, so 0 alone does not mean today.
    const GapCase gaps[] = {
        {"2024-03-05 12:00:00", 36 * h},
        {"2024/03/05", d},
        {"2024-03-04", 0},
        {"2024-3-3 12:00", -12 * h},
        {"2024-03-03 00:00:01", -d + 1},
        {"2024-03-02 23:00:00", 0},
        {"2024-02-30", 0},
        {"soon", 0},
    };
    for (const GapCase& c : gaps) EXPECT_EQ(sys.getTimeDayInGapDate(c.text).count(), c.expected) << c.text;
}

TEST(GameSysModelClock, NextWeekCountsToTheComingMonday) {
    struct Case {
        int64_t serverTime;
        int64_t expected;
    };
    const int64_t h = 3600, d = 86400;
    // Sunday is the last day of its week, so the coming Monday is less than a day off. Were it
    // taken as the first day of the next week, the first case would come out seven days longer.
    const Case cases[] = {
        {utc(2024, 3, 10, 10), 14 * h},         // Sunday: 1 day ahead
        {utc(2024, 3, 9, 10), d + 14 * h},      // Saturday: 2 days
        {utc(2024, 3, 5, 10), 5 * d + 14 * h},  // Tuesday: 6 days
        {utc(2024, 3, 31, 23, 0), h},           // across a month end
    };
    PinnedZone zone("UTC0");
    for (const Case& c : cases) {
        ManualDeviceClock device(c.serverTime);
        EXPECT_EQ(GameSysModel::getInstance().getTimeSecondInNextWeek().count(), c.expected) << c.serverTime;
    }
}

TEST(GameSysModelClock, DeviceIdLivesInThePreferencesFile) {
    // A fresh folder, so the first read finds no stored id and gives an empty text.
    TempDir dir;
    engine::Preferences::instance().open(dir.path());
    GameSysModel& sys = GameSysModel::getInstance();
    EXPECT_EQ(sys.getDeviceId(), "");
    // The value has to be in the file by the time this returns, because the folder is opened again
    // below without a separate save.
    sys.setDeviceId("dev-42");
    // Fixes the name under which the id is stored; under another name, an id saved earlier would
    // not be found.
    EXPECT_EQ(SysPlayerPrefs::GetValue("GameSysModel_getDeviceId"), "dev-42");
    engine::Preferences::instance().open(dir.path());  // read back from the file
    EXPECT_EQ(sys.getDeviceId(), "dev-42");
}
