#pragma once
// The game's way onto the global event bus: events with one value of any type.
//
//   GameEventManager::AddEventListener("CLICK_TO_RUN_SLOT", Listener::of(this, &MainView::onRun));
//   GameEventManager::AddEventListener("SOME_EVENT", {this, [this](const EventValue& v) { ... }});
//   runClicked_ = GameEventManager::subscribe("CLICK_TO_RUN_SLOT", Listener::of(this, &Reel::onRun));
//   GameEventManager::DispatchEvent("CLICK_TO_RUN_SLOT", std::string("1"));
//   GameEventManager::DispatchEvent("GAME_FixedUpdate");
//
// A listener runs only while its owner lives (core/Listener.h); a component that listens
// keeps the Subscription that subscribe() gives, so that its listener leaves with it.
#include <string>

#include "core/BaseGEManager.h"
#include "core/EventValue.h"
#include "core/Listener.h"
#include "core/Subscription.h"

class GameEventManager {
  public:
    // A listener of one value of any type: a member function taking `const EventValue&`
    // (through Listener::of), a free function, or an owner and a lambda.
    using Callback = EventListener<EventValue>;

    static void AddEventListener(const std::string& key, const Callback& cb);
    static void RemoveEventListner(const std::string& key, const Callback& listener);
    static Subscription subscribe(const std::string& key, const Callback& cb);
    static void DispatchEvent(const std::string& key, const EventValue& value = {});
};
