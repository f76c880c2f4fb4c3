#include "ads/AdHandoff.h"

#include "engine/Engine.h"

void AdHandoff::post(std::string context, std::function<void()> body) {
    engine::Engine::instance().post([context = std::move(context), body = std::move(body)] {
        engine::Engine::guarded("ad callback " + context, body);
    });
}
