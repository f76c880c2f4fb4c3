/*
 * Declares the listener for a full-screen video on screen. AdCallback supplies its constructor,
 * and each override passes its work on through an inherited handoff helper.
 */
#pragma once
// Hears a shown full-screen video.
#include <memory>
#include <string>

#include "ads/AdCallback.h"
#include "ads/CSJFunctionScript.h"
#include "engine/ads/AdListeners.h"

// As a nested class it may use even private members of the service.
class CSJFunctionScript::FullScreenVideoAdInteractionCallback
    : public engine::ads::FullScreenVideoInteractionListener,
      public AdCallback<CSJFunctionScript::FullScreenVideoAdInteractionCallback> {
  public:
    // Repeats the class name by hand, so a rename has to change both.
    static constexpr const char* kClassName = "FullScreenVideoAdInteractionCallback";
    using AdCallback::AdCallback;

    void OnViewRenderFail(int code, const std::string& message) override;
    void OnAdShow() override;
    void OnAdVideoBarClick() override;
    void OnAdClose() override;
    void OnVideoComplete() override;
    void OnSkippedVideo() override;
    void OnVideoError(int errCode, const std::string& errMsg) override;
    void OnWaterfallRitFillFail(const std::string& fillFailMessageInfo) override;
    void OnAdShowFailed(int errcode, const std::string& errorMsg) override;
};
