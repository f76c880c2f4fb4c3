#pragma once
// Hears how a reward video load went; a cached video is shown at once.
#include <memory>
#include <string>

#include "ads/AdCallback.h"
#include "ads/CSJFunctionScript.h"
#include "engine/ads/AdListeners.h"

class CSJFunctionScript::RewardVideoAdListener : public engine::ads::RewardVideoLoadListener,
                                                 public AdCallback<CSJFunctionScript::RewardVideoAdListener> {
  public:
    static constexpr const char* kClassName = "RewardVideoAdListener";
    using AdCallback::AdCallback;

    void OnError(int code, const std::string& message) override;
    void OnRewardVideoAdLoad(std::shared_ptr<const engine::ads::LoadedAd> ad) override;
    void OnRewardVideoAdCached() override;
};
