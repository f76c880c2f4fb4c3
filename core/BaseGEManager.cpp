#include "core/BaseGEManager.h"

EventBus& BaseGEManager::instance() {
    // Never destroyed, so that no receiver is torn down during static destruction.
    static EventBus* bus =
        new EventBus(EventBus::WhenAddMismatches::ReplaceEntry, EventBus::WhenRemoveFindsEmpty::DeleteKey);
    return *bus;
}
