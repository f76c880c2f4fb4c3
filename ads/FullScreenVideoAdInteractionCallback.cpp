#include "ads/FullScreenVideoAdInteractionCallback.h"

#include "engine/ads/AdSdk.h"

using Self = CSJFunctionScript::FullScreenVideoAdInteractionCallback;

void Self::OnViewRenderFail(int code, const std::string& message) {
    handoff("OnViewRenderFail", [code, message] {
        const std::string text = AdLogTexts::renderFailure(code, message);
        engine::ads::AdSdk::instance().debugLog(AdLogTexts::kPrefix + text);
        AdToast::show(text);
    });
}

void Self::OnAdShow() {
    handoff("OnAdShow", [] {
        engine::log::info("<Mirel Log>...FullScreenVideoAd show");
        engine::log::info(AdLogTexts::showInformation(engine::ads::AdKind::FullScreenVideo));
        AdToast::show("FullScreenVideoAd show");
        CSJFunctionScript::fullVideoAdLoadSuccess = false;
    });
}

void Self::OnAdVideoBarClick() {
    handoff("OnAdVideoBarClick", [] { infoAndToast("FullScreenVideoAd bar click"); });
}

void Self::OnAdClose() {
    handoff("OnAdClose", [] {
        infoAndToast("FullScreenVideoAd close");
        CSJFunctionScript::fullVideoAdLoadSuccess = false;
    });
}

void Self::OnVideoComplete() {
    handoff("OnVideoComplete", [] { infoAndToast("FullScreenVideoAd complete"); });
}

void Self::OnSkippedVideo() {
    handoff("OnSkippedVideo", [] {
        engine::log::info(" <Mirel Log> ...FullScreenVideoAd OnSkippedVideo for Android");
        AdToast::show("FullScreenVideoAd OnSkippedVideo for Android");
    });
}

void Self::OnVideoError(int errCode, const std::string& errMsg) {
    handoff("OnVideoError", [errCode, errMsg] {
        const std::string text = AdLogTexts::videoError(errCode, errMsg);
        engine::log::error(text);
        AdToast::show(text);
    });
}

void Self::OnWaterfallRitFillFail(const std::string& fillFailMessageInfo) {
    handoff("OnWaterfallRitFillFail",
            [fillFailMessageInfo] { engine::log::info(AdLogTexts::fillFailure(fillFailMessageInfo)); });
}

void Self::OnAdShowFailed(int errcode, const std::string& errorMsg) {
    handoff("OnAdShowFailed",
            [errcode, errorMsg] { engine::log::info(AdLogTexts::showFailure(errcode, errorMsg)); });
}
