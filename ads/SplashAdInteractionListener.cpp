/*
 * Passes every event of a shown splash to an inherited handoff helper. Show, skip and close each
 * clear the shared splashAdLoadSuccess, so the flag ends up false whichever of them comes first or
 * is left out.
 */
#include "ads/SplashAdInteractionListener.h"

using Self = CSJFunctionScript::SplashAdInteractionListener;

void Self::OnAdClicked() {
    handoff("OnAdClicked", [] { infoAndToast("SplashAd click"); });
}

void Self::OnAdShow() {
    handoff("OnAdShow", [] {
        engine::log::info("<Mirel Log>...SplashAd show");
        engine::log::info(AdLogTexts::showInformation(engine::ads::AdKind::Splash));
        AdToast::show("SplashAd Show");
        CSJFunctionScript::splashAdLoadSuccess = false;
    });
}

void Self::OnAdSkip() {
    handoff("OnAdSkip", [] {
        infoAndToast("SplashAd skip");
        CSJFunctionScript::splashAdLoadSuccess = false;
    });
}

// Reports only and leaves the flag alone, unlike skip and close.
void Self::OnAdTimeOver() {
    handoff("OnAdTimeOver", [] { infoAndToast("SplashAd OnAdTimeOver"); });
}

void Self::OnAdClose() {
    handoff("OnAdClose", [] {
        infoAndToast("SplashAd CLOSE");
        // Writing false again after a show or a skip changes nothing.
        CSJFunctionScript::splashAdLoadSuccess = false;
    });
}

void Self::OnWaterfallRitFillFail(const std::string& fillFailMessageInfo) {
    handoffFillFailure(fillFailMessageInfo);
}

void Self::OnAdShowFailed(int errcode, const std::string& errorMsg) {
    handoffShowFailure(errcode, errorMsg);
}
