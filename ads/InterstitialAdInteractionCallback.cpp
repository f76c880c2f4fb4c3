/*
 * Passes the events of a shown interstitial to the inherited handoff helpers. Show and dismiss
 * both clear the shared interstitialAdLoadSuccess, so an ad that was shown no longer counts as
 * ready. A click is only reported.
 */
#include "ads/InterstitialAdInteractionCallback.h"

using Self = CSJFunctionScript::InterstitialAdInteractionCallback;

void Self::OnAdClicked() {
    handoff("OnAdClicked", [] { infoAndToast("InterstitialAd click"); });
}

void Self::OnAdShow() {
    handoff("OnAdShow", [] {
        infoAndToast("InterstitialAd OnAdShow");
        CSJFunctionScript::interstitialAdLoadSuccess = false;
        engine::log::info(AdLogTexts::showInformation(engine::ads::AdKind::Interstitial));
    });
}

void Self::OnAdDismiss() {
    handoff("OnAdDismiss", [] {
        infoAndToast("InterstitialAd OnAdDismiss");
        // Changes nothing when OnAdShow has already cleared the flag.
        CSJFunctionScript::interstitialAdLoadSuccess = false;
    });
}

void Self::OnWaterfallRitFillFail(const std::string& fillFailMessageInfo) {
    handoffFillFailure(fillFailMessageInfo);
}

void Self::OnAdShowFailed(int errcode, const std::string& errorMsg) {
    handoffShowFailure(errcode, errorMsg);
}
