#pragma once
// Plain values shared by the ad SDK stand-in and its callers.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine::ads {

enum class AdKind { RewardVideo, FullScreenVideo, Splash, Feed, Interstitial, Banner };

// "reward", "fullscreen", "splash", "feed", "interstitial", "banner": the kind's name in
// records.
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

// The SDK's look: normal or night; the SDK's own codes.
enum class ThemeStatus { Normal = 0, Night = 1 };
// "Normal", "Night".
const char* themeStatusName(ThemeStatus status);

enum class Gender { Unknown = 0, Male = 1, Female = 2 };

// Who the player is, as the SDK's audience targeting sees it.
struct UserSegment {
    std::string userId;
    std::string channel;
    std::string subChannel;
    std::string userGroup;
    int age = 0;
    Gender gender = Gender::Unknown;
    std::map<std::string, std::string> customData;
};

// What the SDK may use and how it may target the player.
struct PrivacyConfig {
    bool limitPersonalAds = false;
    bool canUseLocation = false;
    double longitude = 0;
    double latitude = 0;
    bool notAdult = false;
    bool limitProgrammaticAds = false;
    bool canUsePhoneState = false;
    bool canUseWifiState = false;
    bool canWriteExternalStorage = false;
};

// Error codes of the stand-in's own making.
constexpr int kErrorNotInitialised = 40000;
constexpr int kErrorNoAdReady = 40001;
constexpr int kErrorLoadTimeout = 40002;

}  // namespace engine::ads
