/*
 * Turns each download event into a log line and a toast with the same text. The bodies copy the
 * app name and the amounts they print, since they may run after the SDK's arguments are gone; file
 * names are dropped.
 */
#include "ads/AppDownloadListener.h"

using Self = CSJFunctionScript::AppDownloadListener;

void Self::OnIdle() {
    handoff("OnIdle", [] { infoAndToast("AppDownload idle"); });
}

void Self::OnDownloadActive(int64_t total, int64_t current, const std::string&, const std::string& appName) {
    handoff("OnDownloadActive", [total, current, appName] {
        // Both amounts become double before the division, which keeps the fraction: current 50 of
        // total 200 prints "0.25", where integers would give 0.
        infoAndToast("AppDownload Active---appName:" + appName +
                     "; progress:" + AdLogTexts::number(double(current) / double(total)));
    });
}

void Self::OnDownloadPaused(int64_t, int64_t, const std::string&, const std::string& appName) {
    handoff("OnDownloadPaused", [appName] { infoAndToast("AppDownload Paused---appName:" + appName); });
}

void Self::OnDownloadFailed(int64_t, int64_t, const std::string&, const std::string& appName) {
    handoff("OnDownloadFailed", [appName] { infoAndToast("AppDownload Failed---appName:" + appName); });
}

void Self::OnDownloadFinished(int64_t, const std::string&, const std::string& appName) {
    handoff("OnDownloadFinished", [appName] { infoAndToast("AppDownload Finished---appName:" + appName); });
}

void Self::OnInstalled(const std::string&, const std::string& appName) {
    handoff("OnInstalled", [appName] { infoAndToast("App Installed---appName:" + appName); });
}
