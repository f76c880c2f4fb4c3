/*
 * Turns ad enum values and raw feed handles into the short texts used in records and printouts.
 */
#include "engine/ads/AdTypes.h"

namespace engine::ads {

const char* kindName(AdKind kind) {
    switch (kind) {
        case AdKind::RewardVideo:
            return "reward";
        case AdKind::FullScreenVideo:
            return "fullscreen";
        case AdKind::Splash:
            return "splash";
        case AdKind::Feed:
            return "feed";
        case AdKind::Interstitial:
            return "interstitial";
        case AdKind::Banner:
            return "banner";
    }
    // Reached only by a value outside the enumerators, such as one cast from an int; a new kind
    // without its own case also prints "?".
    return "?";
}

const char* themeStatusName(ThemeStatus status) {
    switch (status) {
        case ThemeStatus::Normal:
            return "Normal";
        case ThemeStatus::Night:
            return "Night";
    }
    return "?";
}

std::string RawAd::text() const {
    return "RawAd#" + std::to_string(id);
}

}  // namespace engine::ads
