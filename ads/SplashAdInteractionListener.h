/*
 * Declares the listener for a splash on screen, with separate events for a skip, a run-out time
 * and a close. Each override passes its work to an inherited handoff helper.
 */
#pragma once
// Hears a shown splash.
#include <memory>
#include <string>

#include "ads/AdCallback.h"
#include "ads/CSJFunctionScript.h"
#include "engine/ads/AdListeners.h"

class CSJFunctionScript::SplashAdInteractionListener
    : public engine::ads::SplashInteractionListener,
      public AdCallback<CSJFunctionScript::SplashAdInteractionListener> {
  public:
    // Spelled by hand, so it must follow a rename of the class.
    static constexpr const char* kClassName = "SplashAdInteractionListener";
    using AdCallback::AdCallback;

    void OnAdClicked() override;
    void OnAdShow() override;
    void OnAdSkip() override;
    void OnAdTimeOver() override;
    void OnAdClose() override;
    void OnWaterfallRitFillFail(const std::string& fillFailMessageInfo) override;
    void OnAdShowFailed(int errcode, const std::string& errorMsg) override;
};
