#include "core/AutoDestoryComponent.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"

void AutoDestoryComponent::fixedUpdate() {
    if (!isDestory && destory_time <= 0) {
        isDestory = true;
        // A failing callback must not keep the object alive.
        engine::Engine::guarded("AutoDestoryComponent callback", [this] { _callback(); });
        // The callback may have destroyed this component at once.
        if (!alive() || !gameObject()) return;
        if (isJustEnable)
            gameObject()->setActive(false);
        else
            engine::GameObject::destroy(gameObject());
        return;
    }
    destory_time -= float(engine::Engine::kFixedStep);
}

void AutoDestoryComponent::registerType(engine::ComponentRegistry& registry) {
    registry.add<AutoDestoryComponent>("AutoDestoryComponent")
        .field("destory_time", &AutoDestoryComponent::destory_time)
        .field("isJustEnable", &AutoDestoryComponent::isJustEnable);
}
