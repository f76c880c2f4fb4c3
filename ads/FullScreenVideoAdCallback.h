#pragma once
// Hears how a full-screen video load went; a cached video is shown at once.
#include <memory>
#include <string>

#include "ads/AdCallback.h"
#include "ads/CSJFunctionScript.h"
#include "engine/ads/AdListeners.h"

class CSJFunctionScript::FullScreenVideoAdCallback
    : public engine::ads::FullScreenVideoLoadListener,
      public AdCallback<CSJFunctionScript::FullScreenVideoAdCallback> {
  public:
    static constexpr const char* kClassName = "FullScreenVideoAdCallback";
    using AdCallback::AdCallback;

    void OnError(int code, const std::string& message) override;
    void OnFullScreenVideoAdLoad(std::shared_ptr<const engine::ads::LoadedAd> ad) override;
    void OnFullScreenVideoAdCached() override;
};
