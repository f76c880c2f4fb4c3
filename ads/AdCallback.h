#pragma once
// What every ad callback shares: the service it reports to (`example`) and the handoff of
// each call to the main thread.
#include <functional>
#include <memory>
#include <string>

#include "ads/AdHandoff.h"
#include "ads/AdLogTexts.h"
#include "ads/AdToast.h"
#include "engine/Log.h"
#include "engine/ads/AdSdk.h"

class CSJFunctionScript;

template <class Self>
class AdCallback : public std::enable_shared_from_this<Self> {
  public:
    explicit AdCallback(CSJFunctionScript* service) : example(service) {}

    CSJFunctionScript* example;

  protected:
    // Queues `body` for the main thread; the callback stays alive until it has run.
    void handoff(const char* operation, std::function<void()> body) {
        AdHandoff::post(std::string(Self::kClassName) + "." + operation,
                        [keep = this->shared_from_this(), body = std::move(body)] { body(); });
    }
    // The usual report of a callback: the prefixed text at information level, the text as a
    // toast.
    static void infoAndToast(const std::string& text) {
        engine::log::info(AdLogTexts::kPrefix + text);
        AdToast::show(text);
    }
    static void errorAndToast(const std::string& text) {
        engine::log::error(AdLogTexts::kPrefix + text);
        AdToast::show(text);
    }

    // Reports that several callbacks make alike, each handed off under its operation's name.
    void handoffRenderFailure(int code, const std::string& message) {
        handoff("OnViewRenderFail", [code, message] {
            const std::string text = AdLogTexts::renderFailure(code, message);
            engine::ads::AdSdk::instance().debugLog(AdLogTexts::kPrefix + text);
            AdToast::show(text);
        });
    }
    void handoffVideoError(int code, const std::string& message) {
        handoff("OnVideoError", [code, message] {
            const std::string text = AdLogTexts::videoError(code, message);
            engine::log::error(text);
            AdToast::show(text);
        });
    }
    void handoffFillFailure(const std::string& info) {
        handoff("OnWaterfallRitFillFail", [info] { engine::log::info(AdLogTexts::fillFailure(info)); });
    }
    void handoffShowFailure(int code, const std::string& message) {
        handoff("OnAdShowFailed",
                [code, message] { engine::log::info(AdLogTexts::showFailure(code, message)); });
    }
};
