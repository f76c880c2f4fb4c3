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
    }
    return "?";
}

std::string RawAd::text() const {
    return "RawAd#" + std::to_string(id);
}

}  // namespace engine::ads
