/*
 * Reads the settings again at each call. Both platforms share one ad id, and a missing or non-text
 * entry gives the empty text.
 */
#include "core/GameConfig.h"

#include "core/Settings.h"

const std::string& GameConfig::version_url() {
    return Settings::current().version_url;
}

namespace {
std::string adAppId() {
    const auto& raw = Settings::current().raw;
    auto it = raw.find("ad_app_id");
    return it != raw.end() && it->is_string() ? it->get<std::string>() : std::string();
}
}  // namespace

std::string GameConfig::adAppIdAndroid() {
    return adAppId();
}
std::string GameConfig::adAppIdIos() {
    return adAppId();
}
