#include "core/BaseGEManager.h"

#include "engine/Engine.h"

EventBus& BaseGEManager::instance() {
    // Never destroyed, so that a subscription that ends during static destruction finds it.
    static EventBus* bus = [] {
        auto* made = new EventBus(EventBus::WhenAddMismatches::ReplaceEntry,
                                  EventBus::WhenRemoveFindsEmpty::DeleteKey);
        engine::Engine::instance().onReset([made] { made->clear(); });
        return made;
    }();
    return *bus;
}
