/*
 * Passes every event of a shown full-screen video to an inherited handoff helper, either with a
 * lambda or through a shared failure handler. The lambdas capture nothing, so none of them refers
 * to this listener. The one piece of state they change is the shared fullVideoAdLoadSuccess, which
 * show and close both clear.
 */
#include "ads/FullScreenVideoAdInteractionCallback.h"

using Self = CSJFunctionScript::FullScreenVideoAdInteractionCallback;

void Self::OnViewRenderFail(int code, const std::string& message) {
    handoffRenderFailure(code, message);
}

void Self::OnAdShow() {
    handoff("OnAdShow", [] {
        // Log and toast get different texts here, the prefix going to the log alone, so the
        // single-text infoAndToast does not fit.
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
        // Already false if OnAdShow ran first; clearing it again also covers a close without a
        // show.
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
    handoffVideoError(errCode, errMsg);
}

void Self::OnWaterfallRitFillFail(const std::string& fillFailMessageInfo) {
    handoffFillFailure(fillFailMessageInfo);
}

void Self::OnAdShowFailed(int errcode, const std::string& errorMsg) {
    handoffShowFailure(errcode, errorMsg);
}
