#pragma once
// Carries an ad callback to the main thread. Every callback posts its body here, whatever
// thread the SDK called it on, so bodies run on the main thread in the order the SDK made
// the calls, each while its owner (engine/Owner.h) lives. Each body runs on its own: one
// that throws is logged and the bodies queued behind it still run.
#include <functional>
#include <string>

#include "engine/Owner.h"

class AdHandoff {
  public:
    // `context` names the callback in the log when its body throws. The owner is checked on
    // the main thread, when the body is due.
    static void post(std::string context, engine::Owner owner, std::function<void()> body);
};
