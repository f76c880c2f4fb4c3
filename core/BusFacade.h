#pragma once
// What the two process-wide buses share: a class of static operations over one EventBus,
// made on first use with the rules that the class names (Self::addRule, Self::removeRule)
// and kept until the process ends; Engine::reset() empties it.
//
//   class BaseGEManager : public BusFacade<BaseGEManager> {
//     public:
//       static constexpr auto addRule = EventBus::WhenAddMismatches::ReplaceEntry;
//       static constexpr auto removeRule = EventBus::WhenRemoveFindsEmpty::DeleteKey;
//   };
#include <string>
#include <type_traits>

#include "core/EventBus.h"
#include "core/Subscription.h"

namespace bus_facade {
// A new bus with these rules that Engine::reset() empties.
EventBus* make(EventBus::WhenAddMismatches addRule, EventBus::WhenRemoveFindsEmpty removeRule);
}  // namespace bus_facade

template <class Self>
class BusFacade {
  public:
    static EventBus& instance() {
        // Never destroyed, so that a subscription that ends during static destruction finds it.
        static EventBus* bus = bus_facade::make(Self::addRule, Self::removeRule);
        return *bus;
    }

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
    // The value types are named: Dispatch("K"), Dispatch<engine::Json>("DATA_X", row),
    // Dispatch<int, std::string>("K", 1, "a").
    template <class... Args>
    static void Dispatch(const std::string& type, const std::type_identity_t<Args>&... values) {
        instance().dispatch<Args...>(type, values...);
    }
};
