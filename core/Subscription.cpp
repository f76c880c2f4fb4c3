#include "core/Subscription.h"

#include <utility>

Subscription::Subscription(EventBus& bus, std::string type, const Listener& listener)
    : bus_(&bus), type_(std::move(type)), id_(bus.add(type_, listener)) {
    end_ = std::make_shared<std::function<void()>>(
        [bus = bus_, type = type_, id = id_] { bus->disconnect(type, id); });
    if (auto component = listener.owner().component()) component->atDestroy(end_);
}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        disconnect();
        bus_ = std::exchange(other.bus_, nullptr);
        type_ = std::move(other.type_);
        id_ = std::exchange(other.id_, 0);
        end_ = std::move(other.end_);
    }
    return *this;
}

void Subscription::disconnect() {
    if (auto end = std::move(end_)) (*end)();
    end_.reset();
}
