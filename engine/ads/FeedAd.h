#pragma once
// One ad of a feed load (or a single native ad): drawn over the game at a position once
// shown, removed by dispose. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/ads/AdListeners.h"

namespace engine::ads {

class FeedAd : public std::enable_shared_from_this<FeedAd> {
  public:
    FeedAd(uint64_t id, std::string codeId, uint64_t generation, float width, float height,
           bool express = false);

    void setInteractionListener(std::shared_ptr<NativeAdInteractionListener> listener);
    // Draws the ad at (x, y); the interaction listener then hears of its rendering and
    // showing.
    void show(int index, float x, float y);
    // Removes the ad from the screen.
    void dispose();

    uint64_t id() const { return id_; }
    const std::string& codeId() const { return codeId_; }
    // Rendered by the SDK ("express") rather than laid out by the game.
    bool isExpress() const { return express_; }
    bool shown() const { return shown_; }
    int showIndex() const { return showIndex_; }
    float x() const { return x_; }
    float y() const { return y_; }
    int disposeCount() const { return disposeCount_; }
    bool onScreen() const { return shown_ && disposeCount_ == 0; }

  private:
    friend class AdSdk;
    uint64_t id_;
    std::string codeId_;
    uint64_t generation_;
    float width_;
    float height_;
    bool express_;
    std::shared_ptr<NativeAdInteractionListener> listener_;
    bool shown_ = false;
    int showIndex_ = -1;
    float x_ = 0;
    float y_ = 0;
    int disposeCount_ = 0;
};

}  // namespace engine::ads
