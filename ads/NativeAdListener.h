#pragma once
// Hears how the load of a single native ad went; the ad is kept, not shown. No operation of
// the service loads one.
#include <memory>
#include <string>

#include "ads/AdCallback.h"
#include "ads/CSJFunctionScript.h"
#include "engine/ads/AdListeners.h"

class CSJFunctionScript::NativeAdListener : public engine::ads::NativeAdLoadListener,
                                            public AdCallback<CSJFunctionScript::NativeAdListener> {
  public:
    static constexpr const char* kClassName = "NativeAdListener";
    using AdCallback::AdCallback;

    void OnError(int code, const std::string& message) override;
    void OnNativeAdLoad(std::shared_ptr<engine::ads::FeedAd> ad) override;
    void OnWaterfallRitFillFail(const std::string& fillFailMessageInfo) override;
};
