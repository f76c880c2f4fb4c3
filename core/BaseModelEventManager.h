#pragma once
// The model data bus: server reply rows by data key. Its keys never meet the global bus's.
// An add under a key whose entry is empty or of another signature is dropped; a remove
// under a key whose entry is empty leaves the key.
#include <string>
#include <type_traits>

#include "core/EventBus.h"
#include "core/Subscription.h"

class BaseModelEventManager {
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
    // The value types are named: Dispatch<engine::Json>("DATA_X", row), Dispatch("DATA_X_before").
    template <class... Args>
    static void Dispatch(const std::string& type, const std::type_identity_t<Args>&... values) {
        instance().dispatch<Args...>(type, values...);
    }
};
