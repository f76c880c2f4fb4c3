#include "core/BaseModelEventManager.h"

#include "engine/Engine.h"

EventBus& BaseModelEventManager::instance() {
    // Never destroyed, so that a subscription that ends during static destruction finds it.
    static EventBus* bus = [] {
        auto* made =
            new EventBus(EventBus::WhenAddMismatches::DropListener, EventBus::WhenRemoveFindsEmpty::KeepKey);
        engine::Engine::instance().onReset([made] { made->clear(); });
        return made;
    }();
    return *bus;
}
