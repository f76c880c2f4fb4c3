#pragma once
// The fixed texts that the ad service and its callbacks log and toast.
#include <string>

#include "engine/ads/AdTypes.h"

class AdLogTexts {
  public:
    static constexpr const char* kPrefix = "<Mirel Log>...";

    // lead + code + "--message : " + message
    static std::string loadError(const char* lead, int code, const std::string& message);
    static std::string renderFailure(int code, const std::string& message);
    static std::string videoError(int code, const std::string& message);
    static std::string showFailure(int code, const std::string& message);
    static std::string fillFailure(const std::string& info);
    // What the SDK reports about the ad of `kind` being shown.
    static std::string showInformation(engine::ads::AdKind kind);
    static const char* boolText(bool b) { return b ? "True" : "False"; }
    // A number as the logs write it: six significant digits at most, "." for decimals
    // ("0.5", "0", "0.333333").
    static std::string number(double v);
};
