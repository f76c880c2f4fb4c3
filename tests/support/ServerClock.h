#pragma once
// Test helpers for the server clock: a manual device clock on GameSysModel and UTC times
// written as calendar dates.
#include <chrono>
#include <cstdint>

#include "models/GameSysModel.h"

namespace servertest {

inline int64_t utc(int y, unsigned mo, unsigned d, int H = 0, int M = 0, int S = 0) {
    using namespace std::chrono;
    const sys_days date{year(y) / month(mo) / day(d)};
    return duration_cast<seconds>(date.time_since_epoch()).count() + H * 3600 + M * 60 + S;
}

// Puts GameSysModel on a device clock that reads `now` (changeable through the reference
// kept here), with the clock unanchored, and restores the device clock afterwards.
class ManualDeviceClock {
  public:
    explicit ManualDeviceClock(int64_t start) : now(start) {
        saved_ = GameSysModel::deviceTime;
        GameSysModel::deviceTime = [this] { return now; };
        GameSysModel::getInstance().gap_time = 0;
    }
    ~ManualDeviceClock() {
        GameSysModel::deviceTime = saved_;
        GameSysModel::getInstance().gap_time = 0;
    }
    ManualDeviceClock(const ManualDeviceClock&) = delete;
    ManualDeviceClock& operator=(const ManualDeviceClock&) = delete;

    int64_t now;

  private:
    std::function<int64_t()> saved_;
};

}  // namespace servertest
