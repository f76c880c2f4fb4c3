/*
 * Declares the listener for a reward video on screen. Its overrides go through the handoff helpers
 * inherited from AdCallback, whose constructor it also takes over.
 */
#pragma once
// Hears a shown reward video; its close raises "close_reward_ad".
#include <memory>
#include <string>

#include "ads/AdCallback.h"
#include "ads/CSJFunctionScript.h"
#include "engine/ads/AdListeners.h"

class CSJFunctionScript::RewardAdInteractionListener
    : public engine::ads::RewardVideoInteractionListener,
      public AdCallback<CSJFunctionScript::RewardAdInteractionListener> {
  public:
    // Has to be changed by hand together with the class name.
    static constexpr const char* kClassName = "RewardAdInteractionListener";
    using AdCallback::AdCallback;

    void OnViewRenderFail(int code, const std::string& message) override;
    void OnAdShow() override;
    void OnAdVideoBarClick() override;
    // The one override here that sends an event to the game.
    void OnAdClose() override;
    void OnVideoComplete() override;
    void OnVideoError(int errCode, const std::string& errMsg) override;
    // The outcome arrives as a bool here, while OnRewardVerifyFail carries no data.
    void OnRewardVerify(bool rewardVerify) override;
    void OnRewardVerifyFail() override;
    void OnSkippedVideo() override;
    void OnWaterfallRitFillFail(const std::string& fillFailMessageInfo) override;
    void OnAdShowFailed(int errcode, const std::string& errorMsg) override;
};
