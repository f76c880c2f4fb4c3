#pragma once
// What the SDK stand-in does with a load or a show. Tests queue scripts per kind
// (AdSdk::scriptLoad / scriptShow); each load or show takes the next one, and with none
// queued the default applies: the ad loads after kDefaultLoadDelay, a feed load delivers
// as many ads as its unit asks for, and a shown ad runs ShowScript::watched().
#include <string>
#include <vector>

namespace engine::ads {

constexpr double kDefaultLoadDelay = 0.5;
// How long a shown video plays, or a splash stays, by default.
constexpr double kDefaultShowSeconds = 5.0;

struct LoadScript {
    enum class Outcome { Ready, Error, Timeout };
    Outcome outcome = Outcome::Ready;
    double delay = kDefaultLoadDelay;  // game seconds after the load call
    int errorCode = 0;
    std::string errorMessage;
    int feedCount = -1;    // feed: raw ads delivered; -1 = the unit's ad count
    int feedObjects = -1;  // feed: ad objects delivered; -1 = as many as raw ads

    static LoadScript ready(double delay = kDefaultLoadDelay);
    static LoadScript error(int code, std::string message, double delay = kDefaultLoadDelay);
    // A splash that does not load within the load's timeout; other kinds treat it as an
    // error.
    static LoadScript timeout();
    static LoadScript feed(int count, int objects = -1, double delay = kDefaultLoadDelay);
};

// One event of a show, `at` game seconds after the show call. Kinds map the steps to
// their listener's operations; a step a kind has no operation for is skipped. A splash ends
// with its first Skip or Close: later steps are dropped.
struct ShowStep {
    enum class Type {
        Show,
        Click,
        Verify,      // reward: OnRewardVerify(verified)
        VerifyFail,  // reward: OnRewardVerifyFail
        Complete,
        Skip,
        VideoError,  // videos: OnVideoError(code, message)
        ShowFailed,  // OnAdShowFailed(code, message)
        RenderFail,  // videos: OnViewRenderFail(code, message)
        FillFail,    // OnWaterfallRitFillFail(message)
        TimeOver,    // splash: OnAdTimeOver
        Close,
    };
    ShowStep(Type type, double at = 0) : type(type), at(at) {}
    static ShowStep verify(bool verified, double at);
    // A step that carries a code and a message (or only a message, for FillFail).
    static ShowStep failure(Type type, int code, std::string message, double at);

    Type type;
    double at = 0;
    bool verified = true;
    int code = 0;
    std::string message;
};

struct ShowScript {
    std::vector<ShowStep> steps;

    ShowScript& then(ShowStep step);

    // Shown, rewarded, played to the end, closed after `seconds`.
    static ShowScript watched(double seconds = kDefaultShowSeconds);
    // Shown, skipped and closed after `seconds`.
    static ShowScript skipped(double seconds = 2.0);
    // Shown, played to the end without the reward being verified, closed.
    static ShowScript verifyFalse(double seconds = kDefaultShowSeconds);
    // Shown, a playback error after `seconds`, then closed.
    static ShowScript videoError(int code, std::string message, double seconds = 1.0);
    // The show fails: nothing is shown and nothing closes.
    static ShowScript showFailed(int code, std::string message);
};

}  // namespace engine::ads
