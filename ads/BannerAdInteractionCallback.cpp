/*
 * Reports a banner's clicks, showing and dismissal. The details logged on showing are fetched when
 * the queued body runs, not during the SDK's call.
 */
#include "ads/BannerAdInteractionCallback.h"

using Self = CSJFunctionScript::BannerAdInteractionCallback;

void Self::OnAdClicked() {
    handoff("OnAdClicked", [] { infoAndToast("BannerAd OnAdClicked"); });
}

void Self::OnAdShow() {
    handoff("OnAdShow", [] {
        infoAndToast("BannerAd OnAdShow");
        engine::log::info(AdLogTexts::showInformation(engine::ads::AdKind::Banner));
    });
}

void Self::OnAdDismiss() {
    handoff("OnAdDismiss", [] { infoAndToast("BannerAd OnAdDismiss"); });
}
