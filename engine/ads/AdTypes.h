#pragma once
// Plain values shared by the ad SDK stand-in and its callers.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::ads {

enum class AdKind { RewardVideo, FullScreenVideo, Splash, Feed };

// "reward", "fullscreen", "splash", "feed": the kind's name in records.
const char* kindName(AdKind kind);

// What a splash's button does; the SDK's own codes.
enum class SplashButtonType { FullScreen = 1, DownloadBar = 2 };
// Whether a download asks first; the SDK's own codes.
enum class DownloadType { NoPopup = 0, Popup = 1 };

// An ad that finished loading, as handed to a load listener.
struct LoadedAd {
    AdKind kind;
    uint64_t id;
    std::string codeId;
};

// The raw handle of one ad of a feed load.
struct RawAd {
    uint64_t id = 0;
    // How the handle prints: "RawAd#<id>".
    std::string text() const;
};

// The three texts the SDK reports about the ad of a kind being shown.
struct ShowInfo {
    std::string preEcpm;
    std::string ritId;
    std::string adnName;
};

// Error codes of the stand-in's own making.
constexpr int kErrorNotInitialised = 40000;
constexpr int kErrorNoAdReady = 40001;
constexpr int kErrorLoadTimeout = 40002;

}  // namespace engine::ads
