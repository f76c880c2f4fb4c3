#pragma once
// The game's way onto the global event bus: events with one value of any type.
//
//   GameEventManager::AddEventListener("CLICK_TO_RUN_SLOT", Listener::of(this, &MainView::onRun));
//   GameEventManager::AddEventListener("SOME_EVENT", [](const EventValue& v) { ... });
//   GameEventManager::DispatchEvent("CLICK_TO_RUN_SLOT", std::string("1"));
//   GameEventManager::DispatchEvent("GAME_FixedUpdate");
#include <string>

#include "core/BaseGEManager.h"
#include "core/EventValue.h"
#include "core/Listener.h"

class GameEventManager {
  public:
    // A listener of one value of any type; a member function taking `const EventValue&`
    // (through Listener::of), a free function or a lambda.
    using Callback = EventListener<EventValue>;

    static void AddEventListener(const std::string& key, const Callback& cb);
    static void RemoveEventListner(const std::string& key, const Callback& listener);
    static void DispatchEvent(const std::string& key, const EventValue& value = {});
};
