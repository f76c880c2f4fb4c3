#pragma once
// What every ad callback shares: the service it reports to (`example`) and the handoff of
// each call to the main thread. The bodies reach only the service, which lives for the
// process, and values they copy: never the callback object, which the SDK may let go as
// soon as it has made the call.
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
class AdCallback {
  public:
    explicit AdCallback(CSJFunctionScript* service) : example(service) {}
    virtual ~AdCallback() = default;

    CSJFunctionScript* example;

  protected:
    // Queues `body` for the main thread.
    static void handoff(const char* operation, std::function<void()> body) {
        AdHandoff::post(std::string(Self::kClassName) + "." + operation, engine::Owner::none(),
                        std::move(body));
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
    // A load's OnError: `lead` names the kind.
    static void handoffLoadError(const char* lead, int code, const std::string& message) {
        handoff("OnError",
                [lead, code, message] { errorAndToast(AdLogTexts::loadError(lead, code, message)); });
    }
    static void handoffRenderFailure(int code, const std::string& message) {
        handoff("OnViewRenderFail", [code, message] {
            const std::string text = AdLogTexts::renderFailure(code, message);
            engine::ads::AdSdk::instance().debugLog(AdLogTexts::kPrefix + text);
            AdToast::show(text);
        });
    }
    static void handoffVideoError(int code, const std::string& message) {
        handoff("OnVideoError", [code, message] {
            const std::string text = AdLogTexts::videoError(code, message);
            engine::log::error(text);
            AdToast::show(text);
        });
    }
    static void handoffFillFailure(const std::string& info) {
        handoff("OnWaterfallRitFillFail", [info] { engine::log::info(AdLogTexts::fillFailure(info)); });
    }
    static void handoffShowFailure(int code, const std::string& message) {
        handoff("OnAdShowFailed",
                [code, message] { engine::log::info(AdLogTexts::showFailure(code, message)); });
    }
};
