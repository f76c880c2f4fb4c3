#pragma once
// The SDK's manager object: the source of the option objects of ad units.
#include <memory>

#include "engine/ads/AdOptions.h"

namespace engine::ads {

class AdManager {
  public:
    std::shared_ptr<const RewardVideoOption> getRewardVideoOption(bool muted) const;
    std::shared_ptr<const VideoOption> getVideoOption(bool express2, bool muted) const;
    std::shared_ptr<const NativeAdOptions> getNativeAdOptions() const;
};

}  // namespace engine::ads
