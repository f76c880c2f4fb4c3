/*
 * Builds the scripts that decide how a load ends and which events a show reports. Load factories
 * start from a default script and change only what their outcome needs. Show factories chain timed
 * steps, which AdSdk later sorts by time and turns into listener calls.
 */
#include "engine/ads/AdScript.h"

namespace engine::ads {

LoadScript LoadScript::ready(double delay) {
    LoadScript s;
    s.delay = delay;
    return s;
}

LoadScript LoadScript::error(int code, std::string message, double delay) {
    LoadScript s;
    s.outcome = Outcome::Error;
    s.delay = delay;
    s.errorCode = code;
    s.errorMessage = std::move(message);
    return s;
}

// `delay` keeps its default, but a splash load waits for its own timeout argument instead.
LoadScript LoadScript::timeout() {
    LoadScript s;
    s.outcome = Outcome::Timeout;
    return s;
}

// The outcome stays Ready. A negative count keeps its fallback meaning, while 0 really delivers
// none.
LoadScript LoadScript::feed(int count, int objects, double delay) {
    LoadScript s;
    s.delay = delay;
    s.feedCount = count;
    s.feedObjects = objects;
    return s;
}

ShowStep ShowStep::verify(bool verified, double at) {
    ShowStep s(Type::Verify, at);
    s.verified = verified;
    return s;
}

ShowStep ShowStep::failure(Type type, int code, std::string message, double at) {
    ShowStep s(type, at);
    s.code = code;
    s.message = std::move(message);
    return s;
}

// Returns the script itself so that steps can be chained.
ShowScript& ShowScript::then(ShowStep step) {
    steps.push_back(std::move(step));
    return *this;
}

using T = ShowStep::Type;

// The last three steps share one time, so the order written here is the order of delivery: the
// reward is verified before the video completes and closes.
ShowScript ShowScript::watched(double seconds) {
    ShowScript s;
    s.then(ShowStep(T::Show, 0))
        .then(ShowStep::verify(true, seconds))
        .then(ShowStep(T::Complete, seconds))
        .then(ShowStep(T::Close, seconds));
    return s;
}

ShowScript ShowScript::skipped(double seconds) {
    ShowScript s;
    s.then(ShowStep(T::Show, 0)).then(ShowStep(T::Skip, seconds)).then(ShowStep(T::Close, seconds));
    return s;
}

ShowScript ShowScript::verifyFalse(double seconds) {
    ShowScript s;
    s.then(ShowStep(T::Show, 0))
        .then(ShowStep::verify(false, seconds))
        .then(ShowStep(T::Complete, seconds))
        .then(ShowStep(T::Close, seconds));
    return s;
}

ShowScript ShowScript::videoError(int code, std::string message, double seconds) {
    ShowScript s;
    s.then(ShowStep(T::Show, 0))
        .then(ShowStep::failure(T::VideoError, code, std::move(message), seconds))
        .then(ShowStep(T::Close, seconds));
    return s;
}

// There is no Close step, so a listener hears only the failure.
ShowScript ShowScript::showFailed(int code, std::string message) {
    ShowScript s;
    s.then(ShowStep::failure(T::ShowFailed, code, std::move(message), 0));
    return s;
}

}  // namespace engine::ads
