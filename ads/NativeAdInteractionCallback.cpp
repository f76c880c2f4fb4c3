/*
 * Reports the events of a shown feed ad through handoff and makes the service let go of its ads on
 * show and on dismiss. Clicks and render results are reported only.
 */
#include "ads/NativeAdInteractionCallback.h"

using Self = CSJFunctionScript::NativeAdInteractionCallback;

void Self::OnAdClicked(int) {
    handoff("OnAdClicked", [] { errorAndToast("OnAdClicked"); });
}

void Self::OnAdShow(int) {
    handoff("OnAdShow", [example = example] {
        errorAndToast("OnAdShow");
        // The event does not say which of the two fields holds the ad, so both are cleared.
        example->nativeAd = nullptr;
        example->expressNativeAd = nullptr;
    });
}

void Self::OnAdDismiss(int) {
    handoff("OnAdDismiss", [example = example] {
        errorAndToast("OnAdDismiss");
        example->nativeAd = nullptr;
        example->expressNativeAd = nullptr;
    });
}

void Self::OnRenderFail(const std::string&, int) {
    handoff("OnRenderFail", [] { errorAndToast("OnRenderFail"); });
}

void Self::OnRenderSuccess(float, float) {
    handoff("OnRenderSuccess", [] { errorAndToast("OnRenderSuccess"); });
}
