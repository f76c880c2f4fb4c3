/*
 * Holds named texts from the template and at most one callback per event name. Each name gets one
 * bus subscription, whose forwarder looks up the callback when the event comes.
 */
#include "core/GameObjctProperty.h"

#include "engine/ComponentRegistry.h"

// An absent name and a stored empty text give the same result.
std::string GameObjctProperty::getParam(const std::string& name) const {
    auto it = propertyDic.find(name);
    return it == propertyDic.end() ? std::string() : it->second;
}

void GameObjctProperty::setEventListen(const std::string& event_str, engine::Owner owner,
                                       std::function<void(const EventValue&)> cb) {
    // Subscribed once per name; a copy holds its original's callbacks but no subscription.
    bool subscribed = forwarders_->count(event_str) > 0;
    // Replaces any earlier callback. Two calls for "X" leave one subscription, and the next "X"
    // runs just the second callback.
    eventDic[event_str] = engine::Owned<void(const EventValue&)>(std::move(owner), std::move(cb));
    if (subscribed) return;
    forwarders_->emplace(
        event_str, GameEventManager::subscribe(event_str, {this, [this, event_str](const EventValue& value) {
                                                               // Looked up at each event rather than captured, so
                                                               // the forwarder follows later replacements.
                                                               auto it = eventDic.find(event_str);
                                                               if (it != eventDic.end()) it->second(value);
                                                           }}));
}

void GameObjctProperty::registerType(engine::ComponentRegistry& registry) {
    registry.add<GameObjctProperty>("GameObjctProperty")
        .setter("propertyDic", [](engine::Component& c, const engine::Json& v, const engine::FieldContext&,
                                  std::string& error) {
            if (!v.is_object()) {
                error = "expected an object of texts";
                return false;
            }
            // All values are checked before the first is set, so an object with one number among
            // its texts is refused without changing any property.
            for (auto& [k, val] : v.items()) {
                if (!val.is_string()) {
                    error = "expected an object of texts";
                    return false;
                }
            }
            for (auto& [k, val] : v.items())
                static_cast<GameObjctProperty&>(c).setParam(k, val.get<std::string>());
            return true;
        });
}
