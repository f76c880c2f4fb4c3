/*
 * Shows a reward video on the cached event, not on the load event, which is only reported. The
 * cached task raises rewardVideoAdLoadSuccess first and then calls ShowRewardAd.
 */
#include "ads/RewardVideoAdListener.h"

void CSJFunctionScript::RewardVideoAdListener::OnError(int code, const std::string& message) {
    handoffLoadError("OnRewardVideoAdLoadError-- code : ", code, message);
}

void CSJFunctionScript::RewardVideoAdListener::OnRewardVideoAdLoad(
    std::shared_ptr<const engine::ads::LoadedAd>) {
    handoff("OnRewardVideoAdLoad", [] { infoAndToast("OnRewardVideoAdLoad"); });
}

void CSJFunctionScript::RewardVideoAdListener::OnRewardVideoAdCached() {
    // Captures a copy of example and not this, so the task does not refer to the listener.
    handoff("OnRewardVideoAdCached", [example = example] {
        infoAndToast("OnRewardVideoCached");
        CSJFunctionScript::rewardVideoAdLoadSuccess = true;
        example->ShowRewardAd();
    });
}
