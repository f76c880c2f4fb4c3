#pragma once
// Hears how a banner load went; the SDK shows a loaded banner by itself.
#include <memory>
#include <string>

#include "ads/AdCallback.h"
#include "ads/CSJFunctionScript.h"
#include "engine/ads/AdListeners.h"

class CSJFunctionScript::BannerAdCallback : public engine::ads::BannerLoadListener,
                                            public AdCallback<CSJFunctionScript::BannerAdCallback> {
  public:
    static constexpr const char* kClassName = "BannerAdCallback";
    using AdCallback::AdCallback;

    void OnError(int code, const std::string& message) override;
    void OnBannerAdLoad(std::shared_ptr<const engine::ads::LoadedAd> ad) override;
    void OnWaterfallRitFillFail(const std::string& fillFailMessageInfo) override;
};
