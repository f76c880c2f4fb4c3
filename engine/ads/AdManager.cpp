/*
 * Builds a fresh, immutable option object on each call and keeps no state of its own.
 */
#include "engine/ads/AdManager.h"

namespace engine::ads {

std::shared_ptr<const RewardVideoOption> AdManager::getRewardVideoOption(bool muted) const {
    return std::make_shared<const RewardVideoOption>(RewardVideoOption{muted});
}

std::shared_ptr<const VideoOption> AdManager::getVideoOption(bool express2, bool muted) const {
    // The values are filled in by member order, so reordering VideoOption's two bools would swap
    // them without a compile error.
    return std::make_shared<const VideoOption>(VideoOption{express2, muted});
}

std::shared_ptr<const NativeAdOptions> AdManager::getNativeAdOptions() const {
    return std::make_shared<const NativeAdOptions>();
}

}  // namespace engine::ads
