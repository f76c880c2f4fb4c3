/*
 * Binds the body to its owner and runs it inside a guard that knows its context, on the engine's
 * queue.
 */
#include "ads/AdHandoff.h"

#include "engine/Engine.h"

void AdHandoff::post(std::string context, engine::Owner owner, std::function<void()> body) {
    engine::Engine::instance().post(
        [context = std::move(context), body = engine::Owned<void()>(std::move(owner), std::move(body))] {
            engine::Engine::guarded("ad callback " + context, [&] { body(); });
        });
}
