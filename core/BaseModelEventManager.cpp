#include "core/BaseModelEventManager.h"

EventBus& BaseModelEventManager::instance() {
    // Never destroyed, so that no receiver is torn down during static destruction.
    static EventBus* bus =
        new EventBus(EventBus::WhenAddMismatches::DropListener, EventBus::WhenRemoveFindsEmpty::KeepKey);
    return *bus;
}
