#pragma once
// Hears how an interstitial load went. A loaded interstitial is only marked ready: it is
// shown on request (ShowInterstitalAd).
#include <memory>
#include <string>

#include "ads/AdCallback.h"
#include "ads/CSJFunctionScript.h"
#include "engine/ads/AdListeners.h"

class CSJFunctionScript::InterstitialAdCallback
    : public engine::ads::InterstitialLoadListener,
      public AdCallback<CSJFunctionScript::InterstitialAdCallback> {
  public:
    static constexpr const char* kClassName = "InterstitialAdCallback";
    using AdCallback::AdCallback;

    void OnError(int code, const std::string& message) override;
    void OnInterstitialAdLoad(std::shared_ptr<const engine::ads::LoadedAd> ad) override;
};
