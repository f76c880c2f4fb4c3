#pragma once
// A listener on one of the buses for as long as this object lives: it takes the listener
// off its bus when it is destroyed, reassigned or disconnect()ed, and, when the listener's
// owner (engine/Owner.h) is a component, when that component is destroyed. Move-only. A
// component keeps its subscriptions as members, so that they end with it:
//
//   class TopBar : public engine::Component {
//       Subscription goldChanged_;
//       void awake() override {
//           goldChanged_ = GameEventManager::subscribe("UPDATE_GAME_TOP_VIEW", Listener::of(this,
//           &TopBar::redraw));
//       }
//   };
//
// Disconnecting follows the bus's rule for a remove made during a dispatch (the dispatch
// under way still reaches the listener, unless its owner is gone), but takes out exactly the
// registration this subscription made.
#include <functional>
#include <memory>
#include <string>

#include "core/EventBus.h"

class [[nodiscard]] Subscription {
  public:
    Subscription() = default;
    // Adds `listener` under `type` on `bus`. Not connected when the bus dropped the add.
    Subscription(EventBus& bus, std::string type, const Listener& listener);
    ~Subscription() { disconnect(); }
    Subscription(Subscription&& other) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

    void disconnect();
    bool connected() const { return end_ && bus_->connected(type_, id_); }
    const std::string& type() const { return type_; }

  private:
    EventBus* bus_ = nullptr;
    std::string type_;
    EventBus::ConnectionId id_ = 0;
    // Takes the registration off the bus; shared with the owning component, which runs it
    // when it is destroyed.
    std::shared_ptr<std::function<void()>> end_;
};
