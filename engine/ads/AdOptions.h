#pragma once
// The option objects that the ad manager supplies for ad units. Opaque to callers: they
// are passed to the unit builder as they come.
#include <string>

namespace engine::ads {

struct RewardVideoOption {
    bool muted = false;
    std::string text() const;
};

struct VideoOption {
    bool express2 = false;
    bool muted = false;
    std::string text() const;
};

struct NativeAdOptions {
    std::string text() const;
};

}  // namespace engine::ads
