#pragma once
// The game's fixed configuration. The values are set before their first use and are not
// changed by the game (tests may change them to reach other paths).
#include <string>

class GameConfig {
  public:
    // Step of the window sorting order per opened window.
    static inline int layerIndexGap = 5;
    // The build's version: the lower bound of the local version, sent with every request.
    static inline float version = 1.01f;
    // Modes of the version request.
    static inline bool isTAPCheck = true;
    static inline bool isDev = false;
    // Debug mode: server replies are logged; the real-name form is not offered.
    static inline bool isDebug = true;
    // The design frame follows the screen width.
    static inline bool isFllowerWidth = true;
    // The design frame.
    static inline float BASE_WIDTH = 750;
    static inline float BASE_HEIGHT = 1334;
    static inline std::string ITEM_KEY_iron_machine = "1001";

    // The version endpoint, ending in "/?version=" (setting "version_url").
    static const std::string& version_url();
    // The ad network's application id on each platform (setting "ad_app_id").
    static std::string adAppIdAndroid();
    static std::string adAppIdIos();
};
