/*
 * Passes an interstitial's load result to the inherited handoff helpers; success raises the shared
 * ready flag and starts no show.
 */
#include "ads/InterstitialAdCallback.h"

using Self = CSJFunctionScript::InterstitialAdCallback;

void Self::OnError(int code, const std::string& message) {
    handoffLoadError("OnError-- code : ", code, message);
}

void Self::OnInterstitialAdLoad(std::shared_ptr<const engine::ads::LoadedAd>) {
    handoff("OnInterstitialAdLoad", [] {
        infoAndToast("OnInterstitialAdLoad");
        CSJFunctionScript::interstitialAdLoadSuccess = true;
    });
}
