/*
 * Builds the ad texts by plain concatenation. Texts for load errors and render failures come
 * without the log prefix, because their callers add it for the log and toast the bare text; the
 * others carry a prefix of their own.
 */
#include "ads/AdLogTexts.h"

#include <locale>
#include <sstream>

#include "engine/ads/AdSdk.h"

std::string AdLogTexts::loadError(const char* lead, int code, const std::string& message) {
    return lead + std::to_string(code) + "--message : " + message;
}

std::string AdLogTexts::renderFailure(int code, const std::string& message) {
    return "code : " + std::to_string(code) + "--message = " + message;
}

std::string AdLogTexts::videoError(int code, const std::string& message) {
    return " < Mirel Log > ...play error code:" + std::to_string(code) + ",errMsg:" + message;
}

std::string AdLogTexts::showFailure(int code, const std::string& message) {
    return "<Mirel Log>...OnAdShowFailed Errcode:" + std::to_string(code) + ", errMsg:" + message;
}

std::string AdLogTexts::fillFailure(const std::string& info) {
    return "<Mirel Log>...fillFailMessageInfo:" + info;
}

std::string AdLogTexts::showInformation(engine::ads::AdKind kind) {
    // Asks the SDK at the moment of the call, so the values are those of that moment.
    const engine::ads::ShowInfo info = engine::ads::AdSdk::instance().getShowInfo(kind);
    return "<Mirel Log>..., ecpm:" + info.preEcpm + ",  ritID:" + info.ritId + ",  adnName:" + info.adnName;
}

// The classic locale keeps "." as the decimal sign whatever the global locale is; 1234567 comes
// out as "1.23457e+06".
std::string AdLogTexts::number(double v) {
    std::ostringstream s;
    s.imbue(std::locale::classic());
    s << v;
    return s.str();
}
