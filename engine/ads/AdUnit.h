#pragma once
// An ad unit: what a load asks the SDK for. Built with AdUnitBuilder, which records every
// parameter in the order it was set; a parameter set twice is recorded twice.
//
//   AdUnit unit = AdUnitBuilder().setCodeId(id).setImageAcceptedSize(1080, 1920).build();
//   unit.describe();  // {"codeId=...", "imageAcceptedSize=1080x1920"}
#include <memory>
#include <string>
#include <vector>

#include "engine/ads/AdOptions.h"
#include "engine/ads/AdTypes.h"

namespace engine::ads {

class AdUnit {
  public:
    struct Param {
        std::string name;
        std::string value;
    };

    const std::vector<Param>& params() const { return params_; }
    // Each parameter as "name=value", in the order set.
    std::vector<std::string> describe() const;

    const std::string& codeId() const { return codeId_; }
    // Ads asked for by a feed unit; 1 when not set.
    int adCount() const { return adCount_; }
    float expressViewWidth() const { return expressViewWidth_; }
    float expressViewHeight() const { return expressViewHeight_; }
    // The last express flag set; false when none was.
    bool express() const { return express_; }

  private:
    friend class AdUnitBuilder;
    std::vector<Param> params_;
    std::string codeId_;
    int adCount_ = 1;
    float expressViewWidth_ = 0;
    float expressViewHeight_ = 0;
    bool express_ = false;
};

class AdUnitBuilder {
  public:
    AdUnitBuilder& setCodeId(const std::string& codeId);
    AdUnitBuilder& setImageAcceptedSize(int width, int height);
    AdUnitBuilder& setExpressViewAcceptedSize(float width, float height);
    AdUnitBuilder& setRewardName(const std::string& name);
    AdUnitBuilder& setRewardAmount(int amount);
    AdUnitBuilder& setUserID(const std::string& userId);
    AdUnitBuilder& setMediaExtra(const std::string& extra);
    // Whether the ad is rendered by the SDK ("express").
    AdUnitBuilder& setExpressAd(bool express);
    // The second rendering flag of full-screen units.
    AdUnitBuilder& setExpress2(bool express2);
    AdUnitBuilder& setRewardVideoOption(std::shared_ptr<const RewardVideoOption> option);
    AdUnitBuilder& setVideoOption(std::shared_ptr<const VideoOption> option);
    AdUnitBuilder& setNativeAdOptions(std::shared_ptr<const NativeAdOptions> options);
    AdUnitBuilder& setSplashButtonType(SplashButtonType type);
    AdUnitBuilder& setDownloadType(DownloadType type);
    AdUnitBuilder& setAdCount(int count);
    // How often a banner loads a new ad, in seconds.
    AdUnitBuilder& setAutoRefreshTime(int seconds);

    AdUnit build() const { return unit_; }

  private:
    AdUnitBuilder& add(std::string name, std::string value);
    AdUnit unit_;
};

}  // namespace engine::ads
