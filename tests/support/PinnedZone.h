#pragma once
// Sets the process's time zone (TZ, then tzset) for the life of the object and puts the
// earlier setting back afterwards. Takes a zone name ("Asia/Singapore") or a POSIX rule
// ("CST-8", "CET-1CEST,M3.5.0,M10.5.0/3").
#include <optional>
#include <string>

class PinnedZone {
  public:
    explicit PinnedZone(const std::string& zone);
    ~PinnedZone();
    PinnedZone(const PinnedZone&) = delete;
    PinnedZone& operator=(const PinnedZone&) = delete;

  private:
    std::optional<std::string> previous_;
};
