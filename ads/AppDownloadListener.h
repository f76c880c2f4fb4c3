/*
 * Joins the SDK's download listener interface to the reporting helpers of AdCallback. The class
 * passes itself as the template argument, which lets the shared handoff read its kClassName
 * without a virtual call. The overrides may be called on any thread and leave the work to the main
 * one.
 */
#pragma once
// Hears the download of an advertised app. No operation of the service attaches one.
#include <cstdint>
#include <string>

#include "ads/AdCallback.h"
#include "ads/CSJFunctionScript.h"
#include "engine/ads/AdListeners.h"

class CSJFunctionScript::AppDownloadListener : public engine::ads::AppDownloadListener,
                                               public AdCallback<CSJFunctionScript::AppDownloadListener> {
  public:
    // First half of the handoff's context: a body of OnIdle that throws is logged under
    // "AppDownloadListener.OnIdle".
    static constexpr const char* kClassName = "AppDownloadListener";
    using AdCallback::AdCallback;

    void OnIdle() override;
    void OnDownloadActive(int64_t total, int64_t current, const std::string& fileName,
                          const std::string& appName) override;
    void OnDownloadPaused(int64_t total, int64_t current, const std::string& fileName,
                          const std::string& appName) override;
    void OnDownloadFailed(int64_t total, int64_t current, const std::string& fileName,
                          const std::string& appName) override;
    void OnDownloadFinished(int64_t total, const std::string& fileName, const std::string& appName) override;
    void OnInstalled(const std::string& fileName, const std::string& appName) override;
};
