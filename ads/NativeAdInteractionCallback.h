/*
 * Declares the listener that NativeAdListener attaches to a loaded ad; its show and dismiss events
 * clear the service's ad fields.
 */
#pragma once
// Hears a shown feed ad.
#include <memory>
#include <string>

#include "ads/AdCallback.h"
#include "ads/CSJFunctionScript.h"
#include "engine/ads/AdListeners.h"

// Being nested in CSJFunctionScript, it can reach those fields even if they are private.
class CSJFunctionScript::NativeAdInteractionCallback
    : public engine::ads::NativeAdInteractionListener,
      public AdCallback<CSJFunctionScript::NativeAdInteractionCallback> {
  public:
    static constexpr const char* kClassName = "NativeAdInteractionCallback";
    using AdCallback::AdCallback;

    void OnAdClicked(int index) override;
    void OnAdShow(int index) override;
    void OnAdDismiss(int index) override;
    void OnRenderFail(const std::string& msg, int code) override;
    void OnRenderSuccess(float width, float height) override;
};
