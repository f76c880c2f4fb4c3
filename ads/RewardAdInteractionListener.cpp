/*
 * Passes every event of a shown reward video to an inherited handoff helper. Show and close clear
 * the shared rewardVideoAdLoadSuccess, and close then also tells the game through
 * GameEventManager. The other lambdas only report.
 */
#include "ads/RewardAdInteractionListener.h"

#include "core/GameEventManager.h"

using Self = CSJFunctionScript::RewardAdInteractionListener;

void Self::OnViewRenderFail(int code, const std::string& message) {
    handoffRenderFailure(code, message);
}

void Self::OnAdShow() {
    handoff("OnAdShow", [] {
        // The log line carries a prefix that the toast leaves out, hence two calls with separate
        // texts.
        engine::log::info("<Mirel Log>...expressRewardAd show");
        engine::log::info(AdLogTexts::showInformation(engine::ads::AdKind::RewardVideo));
        AdToast::show("expressRewardAd show");
        CSJFunctionScript::rewardVideoAdLoadSuccess = false;
    });
}

void Self::OnAdVideoBarClick() {
    handoff("OnAdVideoBarClick", [] { infoAndToast("expressRewardAd bar click"); });
}

void Self::OnAdClose() {
    handoff("OnAdClose", [] {
        infoAndToast("expressRewardAd close");
        // Cleared before the event goes out, so a handler that runs during the dispatch already
        // sees false.
        CSJFunctionScript::rewardVideoAdLoadSuccess = false;
        // Raised inside the handed-off task, not straight from the SDK's call.
        GameEventManager::DispatchEvent("close_reward_ad");
    });
}

void Self::OnVideoComplete() {
    handoff("OnVideoComplete", [] { infoAndToast("expressRewardAd complete"); });
}

void Self::OnVideoError(int errCode, const std::string& errMsg) {
    handoffVideoError(errCode, errMsg);
}

void Self::OnRewardVerify(bool rewardVerify) {
    // The bool is copied into the task, because the parameter is gone once this method returns.
    handoff("OnRewardVerify",
            [rewardVerify] { infoAndToast(std::string("verify:") + AdLogTexts::boolText(rewardVerify)); });
}

void Self::OnRewardVerifyFail() {
    handoff("OnRewardVerifyFail", [] { infoAndToast("OnRewardVerifyFail"); });
}

void Self::OnSkippedVideo() {
    handoff("OnSkippedVideo", [] { infoAndToast("expressrewardAd OnSkippedVideo for Android"); });
}

void Self::OnWaterfallRitFillFail(const std::string& fillFailMessageInfo) {
    handoffFillFailure(fillFailMessageInfo);
}

void Self::OnAdShowFailed(int errcode, const std::string& errorMsg) {
    handoffShowFailure(errcode, errorMsg);
}
