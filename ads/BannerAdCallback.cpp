/*
 * Reports how a banner load went through the shared handoff. The loaded ad is ignored, and no
 * ready flag of the service changes.
 */
#include "ads/BannerAdCallback.h"

using Self = CSJFunctionScript::BannerAdCallback;

void Self::OnError(int code, const std::string& message) {
    handoffLoadError("OnError-- code : ", code, message);
}

void Self::OnBannerAdLoad(std::shared_ptr<const engine::ads::LoadedAd>) {
    handoff("OnBannerAdLoad", [] { infoAndToast("OnBannerAdLoad"); });
}

void Self::OnWaterfallRitFillFail(const std::string& fillFailMessageInfo) {
    handoffFillFailure(fillFailMessageInfo);
}
