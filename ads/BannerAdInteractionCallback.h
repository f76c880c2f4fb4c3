/*
 * Joins the SDK's banner interaction interface to AdCallback's reporting helpers, which take the
 * name for a throwing body's log entry from kClassName.
 */
#pragma once
// Hears a banner on screen.
#include <string>

#include "ads/AdCallback.h"
#include "ads/CSJFunctionScript.h"
#include "engine/ads/AdListeners.h"

class CSJFunctionScript::BannerAdInteractionCallback
    : public engine::ads::BannerInteractionListener,
      public AdCallback<CSJFunctionScript::BannerAdInteractionCallback> {
  public:
    static constexpr const char* kClassName = "BannerAdInteractionCallback";
    using AdCallback::AdCallback;

    void OnAdClicked() override;
    void OnAdShow() override;
    void OnAdDismiss() override;
};
