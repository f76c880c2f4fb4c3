#pragma once
// Listens on the global event bus to the given event names while it lives and writes down
// each event as "NAME" (no value), "NAME=text" (a text) or "NAME=<T>" for another value,
// in the order they were raised.
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/GameEventManager.h"

class BusRecorder {
  public:
    explicit BusRecorder(std::initializer_list<std::string> names);
    BusRecorder(const BusRecorder&) = delete;
    BusRecorder& operator=(const BusRecorder&) = delete;

    const std::vector<std::string>& events() const { return events_; }
    // The values received, in order, for inspection of non-text values.
    const std::vector<EventValue>& values() const { return values_; }
    void clear() {
        events_.clear();
        values_.clear();
    }
    // Names the value type in the record ("<GameButton>").
    void describe(std::function<std::string(const EventValue&)> fn) { describe_ = std::move(fn); }

  private:
    std::vector<Subscription> subscriptions_;
    std::vector<std::string> events_;
    std::vector<EventValue> values_;
    std::function<std::string(const EventValue&)> describe_;
};
