#pragma once
// Hears how a splash load went; a loaded splash is shown at once.
#include <memory>
#include <string>

#include "ads/AdCallback.h"
#include "ads/CSJFunctionScript.h"
#include "engine/ads/AdListeners.h"

class CSJFunctionScript::SplashAdListener : public engine::ads::SplashLoadListener,
                                            public AdCallback<CSJFunctionScript::SplashAdListener> {
  public:
    static constexpr const char* kClassName = "SplashAdListener";
    using AdCallback::AdCallback;

    void OnError(int code, const std::string& message) override;
    void OnSplashAdLoad(std::shared_ptr<const engine::ads::LoadedAd> ad) override;
    void OnAdLoadTimeout() override;
};
