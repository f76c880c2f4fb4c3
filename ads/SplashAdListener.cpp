/*
 * Passes a splash's load result to handoff. There is no cached event here, so the load event
 * itself raises the flag and starts the show.
 */
#include "ads/SplashAdListener.h"

void CSJFunctionScript::SplashAdListener::OnError(int code, const std::string& message) {
    handoffLoadError("OnError-- code : ", code, message);
}

void CSJFunctionScript::SplashAdListener::OnSplashAdLoad(std::shared_ptr<const engine::ads::LoadedAd>) {
    handoff("OnSplashAdLoad", [example = example] {
        infoAndToast("OnSplashAdLoad");
        // Set first, so ShowSplashAd finds it true.
        CSJFunctionScript::splashAdLoadSuccess = true;
        example->ShowSplashAd();
    });
}

void CSJFunctionScript::SplashAdListener::OnAdLoadTimeout() {
    // The SDK removes the splash itself.
    handoff("OnAdLoadTimeout", [] { infoAndToast("OnAdLoadTimeout"); });
}
