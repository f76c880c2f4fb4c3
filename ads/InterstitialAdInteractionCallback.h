#pragma once
// Hears a shown interstitial. The SDK calls it on a thread of its own.
#include <string>

#include "ads/AdCallback.h"
#include "ads/CSJFunctionScript.h"
#include "engine/ads/AdListeners.h"

class CSJFunctionScript::InterstitialAdInteractionCallback
    : public engine::ads::InterstitialInteractionListener,
      public AdCallback<CSJFunctionScript::InterstitialAdInteractionCallback> {
  public:
    static constexpr const char* kClassName = "InterstitialAdInteractionCallback";
    using AdCallback::AdCallback;

    void OnAdClicked() override;
    void OnAdShow() override;
    void OnAdDismiss() override;
    void OnWaterfallRitFillFail(const std::string& fillFailMessageInfo) override;
    void OnAdShowFailed(int errcode, const std::string& errorMsg) override;
};
