/*
 * Renders option objects as short text with their flags spelled out, such as
 * {express2=true,muted=false}; options without fields give {}.
 */
#include "engine/ads/AdOptions.h"

namespace engine::ads {

namespace {
const char* flag(bool b) {
    return b ? "true" : "false";
}
}  // namespace

std::string RewardVideoOption::text() const {
    return std::string("{muted=") + flag(muted) + "}";
}

std::string VideoOption::text() const {
    return std::string("{express2=") + flag(express2) + ",muted=" + flag(muted) + "}";
}

std::string NativeAdOptions::text() const {
    return "{}";
}

}  // namespace engine::ads
