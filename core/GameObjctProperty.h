#pragma once
// A bag of named text parameters and one value of any kind that code can attach to an
// object, plus per-object listeners on the global event bus that go when the object goes.
// Also serves as a marker that finds objects of one kind in a tree.
#include <functional>
#include <map>
#include <string>

#include "core/EventValue.h"
#include "core/GameEventManager.h"
#include "core/Subscription.h"
#include "engine/GameObject.h"
#include "engine/Owner.h"

namespace engine {
class ComponentRegistry;
}

class GameObjctProperty : public engine::Component {
  public:
    std::map<std::string, std::string> propertyDic;
    EventValue param_obj;
    std::map<std::string, engine::Owned<void(const EventValue&)>> eventDic;

    void setParam(const std::string& name, const std::string& val) { propertyDic[name] = val; }
    // The stored text, or the empty text for a name never set.
    std::string getParam(const std::string& name) const;
    void setParamObj(EventValue _obj) { param_obj = std::move(_obj); }
    const EventValue& getParamsObj() const { return param_obj; }
    // One listener per event name: the first call subscribes a forwarder to the stored
    // callback; a later call for the same name only replaces the callback. The callback runs
    // while both this component and `owner` live.
    void setEventListen(const std::string& event_str, engine::Owner owner,
                        std::function<void(const EventValue&)> cb);

    void onDestroy() override { forwarders_->clear(); }
    std::string typeName() const override { return "GameObjctProperty"; }
    // Registers the type with its template fields.
    static void registerType(engine::ComponentRegistry& registry);

  private:
    // Taken off the bus when this component goes, woken or not; a copy subscribes anew.
    engine::NotCopied<std::map<std::string, Subscription>> forwarders_;
};
