/*
 * Stores a loaded native ad in the service and attaches a NativeAdInteractionCallback, which
 * clears the ad fields later. The service's nativeAdExpressed picks the field, not the ad's own
 * isExpress.
 */
#include "ads/NativeAdListener.h"

#include "ads/NativeAdInteractionCallback.h"

using Self = CSJFunctionScript::NativeAdListener;

void Self::OnError(int code, const std::string& message) {
    handoffLoadError("NativeAd OnError-- code : ", code, message);
}

void Self::OnNativeAdLoad(std::shared_ptr<engine::ads::FeedAd> ad) {
    // The task holds its own shared_ptr, so the ad lives at least until the task is done.
    handoff("OnNativeAdLoad", [example = example, ad] {
        const bool express = ad && ad->isExpress();
        errorAndToast(std::string("OnNativeAdLoad isExpress:") + AdLogTexts::boolText(express));
        // A null ad is reported as not express and leaves both fields as they were.
        if (!ad) return;
        (example->nativeAdExpressed ? example->expressNativeAd : example->nativeAd) = ad;
        ad->setInteractionListener(std::make_shared<NativeAdInteractionCallback>(example));
    });
}

void Self::OnWaterfallRitFillFail(const std::string& fillFailMessageInfo) {
    handoffFillFailure(fillFailMessageInfo);
}
