#include "core/GameObjctProperty.h"

std::string GameObjctProperty::getParam(const std::string& name) const {
    auto it = propertyDic.find(name);
    return it == propertyDic.end() ? std::string() : it->second;
}

void GameObjctProperty::setEventListen(const std::string& event_str,
                                       std::function<void(const EventValue&)> cb) {
    bool known = eventDic.count(event_str) > 0;
    eventDic[event_str] = std::move(cb);
    if (known) return;
    std::weak_ptr<engine::Component> weak = weak_from_this();
    GameEventManager::Callback forwarder = [weak, event_str](const EventValue& value) {
        auto self = std::static_pointer_cast<GameObjctProperty>(weak.lock());
        if (!self || self->destroyed()) return;
        auto it = self->eventDic.find(event_str);
        if (it != self->eventDic.end() && it->second) it->second(value);
    };
    forwarders_.emplace(event_str, forwarder);
    GameEventManager::AddEventListener(event_str, forwarder);
}

void GameObjctProperty::onDestroy() {
    removeForwarders();
}

GameObjctProperty::~GameObjctProperty() {
    removeForwarders();
}

void GameObjctProperty::removeForwarders() {
    for (auto& [name, forwarder] : forwarders_) GameEventManager::RemoveEventListner(name, forwarder);
    forwarders_.clear();
}
