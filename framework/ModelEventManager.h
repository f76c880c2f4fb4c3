#pragma once
// The models' way onto the model data bus (core/BaseModelEventManager.h): a reply row is
// dispatched under its key, with a "_before" and an "_after" key around it, and each model
// listens under its data key.
//
//   ModelEventManager::AddEventListener(
//       "DATA_USER", Listener::of(engine::Owner::none(), model, &IBaseModel::updateCommandData));
//   ModelEventManager::DispatchEvent("DATA_USER", row);
//   rows_ = ModelEventManager::subscribe("DATA_RANK", Listener::of(this, &RankView::onRows));
//
// The bus reaches only listeners of the dispatch's own signature: a row dispatch (one JSON
// value) never calls the no-value listeners added with AddEventListenerOnBefore/OnAfter.
#include <string>

#include "core/Listener.h"
#include "core/Subscription.h"
#include "engine/Json.h"

class ModelEventManager {
  public:
    using RowListener = EventListener<engine::Json>;
    using NoValueListener = EventListener<>;

    // Dispatches `value` under beforeKey(key), then `key`, then afterKey(key). A listener's
    // exception ends the dispatch and passes to the caller.
    static void DispatchEvent(const std::string& key, const engine::Json& value);
    static std::string beforeKey(const std::string& key) { return key + "_before"; }
    static std::string afterKey(const std::string& key) { return key + "_after"; }

    static void AddEventListener(const std::string& key, const RowListener& listener);
    static void AddEventListenerOnBefore(const std::string& key, const NoValueListener& beforeListener);
    static void AddEventListenerOnAfter(const std::string& key, const NoValueListener& afterListener);
    static void RemoveEventListner(const std::string& key, const RowListener& listener);
    // Adds `listener` under `key` for as long as the subscription lives (core/Subscription.h).
    static Subscription subscribe(const std::string& key, const RowListener& listener);
};
