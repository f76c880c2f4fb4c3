/*
 * Makes a bus whose reset hook keeps its raw pointer, so the bus must never be deleted.
 */
#include "core/BusFacade.h"

#include "engine/Engine.h"

EventBus* bus_facade::make(EventBus::WhenAddMismatches addRule, EventBus::WhenRemoveFindsEmpty removeRule) {
    auto* made = new EventBus(addRule, removeRule);
    engine::Engine::instance().onReset([made] { made->clear(); });
    return made;
}
