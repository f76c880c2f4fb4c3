#pragma once
// Hears how a feed ad load went; the first ad delivered is shown at once.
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
    FeedAdListener(CSJFunctionScript* service, engine::Vec2 showPoint)
        : AdCallback(service), _showPoint(showPoint) {}

    void OnError(int code, const std::string& message) override;
    void OnFeedAdLoad(const std::vector<engine::ads::RawAd>& raw,
                      const std::vector<std::shared_ptr<engine::ads::FeedAd>>& ads) override;
    // Not part of the SDK's interface; nothing calls it.
    void OnWaterfallRitFillFail(const std::string& fillFailMessageInfo);

    // Only logged.
    engine::Vec2 _showPoint;
};
