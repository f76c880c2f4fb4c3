#include "core/AutoDestoryComponent.h"

#include "engine/Engine.h"

void AutoDestoryComponent::fixedUpdate() {
    if (!isDestory && destory_time <= 0) {
        isDestory = true;
        // A failing callback must not keep the object alive.
        if (_callback) engine::Engine::guarded("AutoDestoryComponent callback", _callback);
        if (destroyed() || !gameObject()) return;
        if (isJustEnable)
            gameObject()->setActive(false);
        else
            engine::GameObject::destroy(gameObject());
        return;
    }
    destory_time -= float(engine::Engine::kFixedStep);
}
