#pragma once
// The global event bus: every named event of the game. Used through GameEventManager.
// An add under a key whose entry is empty or of another signature replaces the entry; a
// remove under a key whose entry is empty deletes the key.
#include <string>
#include <type_traits>

#include "core/EventBus.h"
#include "core/Subscription.h"

class BaseGEManager {
  public:
    // The one bus, made on first use and kept until the process ends; Engine::reset()
    // empties it.
    static EventBus& instance();

    static void addEventListen(const std::string& type, const Listener& action) {
        instance().add(type, action);
    }
    static void removeEventListen(const std::string& type, const Listener& action) {
        instance().remove(type, action);
    }
    // Adds `action` for as long as the subscription lives (core/Subscription.h).
    static Subscription subscribe(const std::string& type, const Listener& action) {
        return Subscription(instance(), type, action);
    }
    // The value types are named: Dispatch("K"), Dispatch<int, std::string>("K", 1, "a").
    template <class... Args>
    static void Dispatch(const std::string& type, const std::type_identity_t<Args>&... values) {
        instance().dispatch<Args...>(type, values...);
    }
};
