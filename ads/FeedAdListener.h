#pragma once
// Hears how a feed ad load went; the first ad delivered is shown at once.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdCallback.h"
#include "ads/CSJFunctionScript.h"
#include "engine/Math.h"
#include "engine/ads/AdListeners.h"

class CSJFunctionScript::FeedAdListener : public engine::ads::FeedLoadListener,
                                          public AdCallback<CSJFunctionScript::FeedAdListener> {
  public:
    static constexpr const char* kClassName = "FeedAdListener";
    // `closes`: the service's count of feed ad closes when this load was asked for.
    FeedAdListener(CSJFunctionScript* service, engine::Vec2 showPoint, uint64_t closes)
        : AdCallback(service), _showPoint(showPoint), closesAtRequest_(closes) {}

    void OnError(int code, const std::string& message) override;
    void OnFeedAdLoad(const std::vector<engine::ads::RawAd>& raw,
                      const std::vector<std::shared_ptr<engine::ads::FeedAd>>& ads) override;
    // Not part of the SDK's interface.
    // Kept: nothing calls it; the feed listener's interface names it.
    void OnWaterfallRitFillFail(const std::string& fillFailMessageInfo);

    // Only logged.
    engine::Vec2 _showPoint;

  private:
    uint64_t closesAtRequest_;
};
