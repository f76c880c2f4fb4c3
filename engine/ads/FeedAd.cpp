/*
 * Keeps one ad's placement, counts its disposals and passes showing on to AdSdk.
 */
#include "engine/ads/FeedAd.h"

#include "engine/ads/AdSdk.h"

namespace engine::ads {

FeedAd::FeedAd(uint64_t id, std::string codeId, uint64_t generation, float width, float height, bool express)
    : id_(id),
      codeId_(std::move(codeId)),
      generation_(generation),
      width_(width),
      height_(height),
      express_(express) {}

void FeedAd::setInteractionListener(std::shared_ptr<NativeAdInteractionListener> listener) {
    listener_ = std::move(listener);
}

void FeedAd::show(int index, float x, float y) {
    shown_ = true;
    showIndex_ = index;
    x_ = x;
    y_ = y;
    // Called last, so the ad already holds its index and position when the SDK receives it.
    AdSdk::instance().feedShown(*this);
}

void FeedAd::dispose() {
    // The first disposal makes onScreen() false for good, even if show is called again.
    ++disposeCount_;
}

}  // namespace engine::ads
