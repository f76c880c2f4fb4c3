#include "PinnedZone.h"

#include <cstdlib>
#include <ctime>

PinnedZone::PinnedZone(const std::string& zone) {
    if (const char* tz = std::getenv("TZ")) previous_ = tz;
    setenv("TZ", zone.c_str(), 1);
    tzset();
}

PinnedZone::~PinnedZone() {
    if (previous_)
        setenv("TZ", previous_->c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}
