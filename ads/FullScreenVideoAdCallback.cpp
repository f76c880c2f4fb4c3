/*
 * Turns the load events of a full-screen video into handoff tasks. Only the cached event raises
 * fullVideoAdLoadSuccess and shows the ad; the plain load event is just reported.
 */
#include "ads/FullScreenVideoAdCallback.h"

void CSJFunctionScript::FullScreenVideoAdCallback::OnError(int code, const std::string& message) {
    handoffLoadError("OnFullScreenError-- code : ", code, message);
}

void CSJFunctionScript::FullScreenVideoAdCallback::OnFullScreenVideoAdLoad(
    std::shared_ptr<const engine::ads::LoadedAd>) {
    handoff("OnFullScreenVideoAdLoad", [] { infoAndToast("OnFullScreenVideoAdLoad"); });
}

void CSJFunctionScript::FullScreenVideoAdCallback::OnFullScreenVideoAdCached() {
    handoff("OnFullScreenVideoAdCached", [example = example] {
        infoAndToast("OnFullScreenVideoAdCached");
        // Raised before the show call, so ShowFullscreenAd runs with the flag already true.
        CSJFunctionScript::fullVideoAdLoadSuccess = true;
        example->ShowFullscreenAd();
    });
}
