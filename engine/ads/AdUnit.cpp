/*
 * Builds ad units through chained setters, each of which appends one name and value text to the
 * unit's ordered parameter list. Some setters also store the typed value in a field of the unit,
 * so that getters need not parse the text. Setting such a parameter twice leaves two list entries,
 * while the field holds the last value.
 */
#include "engine/ads/AdUnit.h"

#include <sstream>

namespace engine::ads {

namespace {
const char* flag(bool b) {
    return b ? "true" : "false";
}

// Default stream formatting drops trailing zeros and keeps six significant digits: 320.0f gives
// "320" and 320.5f gives "320.5", where std::to_string would give "320.000000".
std::string number(float f) {
    std::ostringstream s;
    s << f;
    return s.str();
}
}  // namespace

std::vector<std::string> AdUnit::describe() const {
    std::vector<std::string> out;
    out.reserve(params_.size());
    for (const auto& p : params_) out.push_back(p.name + "=" + p.value);
    return out;
}

AdUnitBuilder& AdUnitBuilder::add(std::string name, std::string value) {
    unit_.params_.push_back({std::move(name), std::move(value)});
    return *this;
}

AdUnitBuilder& AdUnitBuilder::setCodeId(const std::string& codeId) {
    unit_.codeId_ = codeId;
    return add("codeId", codeId);
}

AdUnitBuilder& AdUnitBuilder::setImageAcceptedSize(int width, int height) {
    return add("imageAcceptedSize", std::to_string(width) + "x" + std::to_string(height));
}

// The fields keep the exact floats; only the recorded text is rounded by number().
AdUnitBuilder& AdUnitBuilder::setExpressViewAcceptedSize(float width, float height) {
    unit_.expressViewWidth_ = width;
    unit_.expressViewHeight_ = height;
    return add("expressViewAcceptedSize", number(width) + "x" + number(height));
}

AdUnitBuilder& AdUnitBuilder::setRewardName(const std::string& name) {
    return add("rewardName", name);
}
AdUnitBuilder& AdUnitBuilder::setRewardAmount(int amount) {
    return add("rewardAmount", std::to_string(amount));
}
AdUnitBuilder& AdUnitBuilder::setUserID(const std::string& userId) {
    return add("userID", userId);
}
AdUnitBuilder& AdUnitBuilder::setMediaExtra(const std::string& extra) {
    return add("mediaExtra", extra);
}
AdUnitBuilder& AdUnitBuilder::setExpressAd(bool express) {
    unit_.express_ = express;
    return add("expressAd", flag(express));
}
AdUnitBuilder& AdUnitBuilder::setExpress2(bool express2) {
    return add("express2", flag(express2));
}

// The option is turned into text here and the pointer is not kept, so the unit holds no share in
// it. A null option is still recorded, as "null".
AdUnitBuilder& AdUnitBuilder::setRewardVideoOption(std::shared_ptr<const RewardVideoOption> option) {
    return add("rewardVideoOption", option ? option->text() : "null");
}

AdUnitBuilder& AdUnitBuilder::setVideoOption(std::shared_ptr<const VideoOption> option) {
    return add("videoOption", option ? option->text() : "null");
}

AdUnitBuilder& AdUnitBuilder::setNativeAdOptions(std::shared_ptr<const NativeAdOptions> options) {
    return add("nativeAdOptions", options ? options->text() : "null");
}

// Records the enum's numeric code, not its name: DownloadBar gives "splashButtonType=2".
AdUnitBuilder& AdUnitBuilder::setSplashButtonType(SplashButtonType type) {
    return add("splashButtonType", std::to_string(int(type)));
}

AdUnitBuilder& AdUnitBuilder::setDownloadType(DownloadType type) {
    return add("downloadType", std::to_string(int(type)));
}

AdUnitBuilder& AdUnitBuilder::setAdCount(int count) {
    unit_.adCount_ = count;
    return add("adCount", std::to_string(count));
}

AdUnitBuilder& AdUnitBuilder::setAutoRefreshTime(int seconds) {
    return add("autoRefreshTime", std::to_string(seconds));
}

}  // namespace engine::ads
