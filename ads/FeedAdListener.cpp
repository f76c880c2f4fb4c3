/*
 * Handles the outcome of a feed load and shows the first ad it brings, on the main thread. The
 * listener holds the close count from the time of the request; a count that has changed since
 * means the ad is disposed unseen. An ad that is shown goes into aNativeAd, where closeNavitiveAd
 * finds it.
 */
#include "ads/FeedAdListener.h"

#include <cstdio>

#include "ads/NativeAdInteractionCallback.h"

using Self = CSJFunctionScript::FeedAdListener;

namespace {
// A point as "(x, y)" with one decimal.
std::string pointText(engine::Vec2 p) {
    char buf[64];
    // The size limit cuts the text of a huge coordinate at 63 characters.
    std::snprintf(buf, sizeof buf, "(%.1f, %.1f)", double(p.x), double(p.y));
    return buf;
}
}  // namespace

void Self::OnError(int code, const std::string& message) {
    handoffLoadError("NativeAd OnError-- code : ", code, message);
}

void Self::OnFeedAdLoad(const std::vector<engine::ads::RawAd>& raw,
                        const std::vector<std::shared_ptr<engine::ads::FeedAd>>& ads) {
    // The members are copied because the listener may be gone when the body runs.
    handoff("OnFeedAdLoad", [example = example, showPoint = _showPoint, closes = closesAtRequest_, raw, ads] {
        errorAndToast("NativeAd onSuccess : ");
        const int n = int(raw.size());
        engine::log::info("OnFeedAdLoad size " + std::to_string(n));
        if (n <= 0) return;
        example->mNativeAd = raw.front();
        if (ads.empty()) return;
        const auto& ad = ads.front();
        // A count of 2 at the request and 3 now means one close in between.
        if (closes != example->nativeAdCloses) {
            // Closed while it loaded: the window that wanted it is gone.
            engine::log::info("NativeAd loaded after its close: not shown");
            ad->dispose();
            return;
        }
        ad->setInteractionListener(std::make_shared<NativeAdInteractionCallback>(example));
        ad->show(0, 200, 100);
        example->aNativeAd = ad;
        engine::log::info("_showPoint_showPoint_showPoint_showPoint" + pointText(showPoint));
    });
}

void Self::OnWaterfallRitFillFail(const std::string& fillFailMessageInfo) {
    handoffFillFailure(fillFailMessageInfo);
}
