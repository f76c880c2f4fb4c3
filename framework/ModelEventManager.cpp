/*
 * Puts the three-step key scheme on top of the shared bus: each call builds the bus key and
 * forwards, and nothing is stored here.
 */
#include "framework/ModelEventManager.h"

#include "core/BaseModelEventManager.h"

// For "DATA_USER" the order is "DATA_USER_before", "DATA_USER", "DATA_USER_after". Naming
// engine::Json explicitly gives all three dispatches the signature of RowListener.
void ModelEventManager::DispatchEvent(const std::string& key, const engine::Json& value) {
    BaseModelEventManager::Dispatch<engine::Json>(beforeKey(key), value);
    BaseModelEventManager::Dispatch<engine::Json>(key, value);
    BaseModelEventManager::Dispatch<engine::Json>(afterKey(key), value);
}

void ModelEventManager::AddEventListener(const std::string& key, const RowListener& listener) {
    BaseModelEventManager::addEventListen(key, listener);
}

void ModelEventManager::AddEventListenerOnBefore(const std::string& key,
                                                 const NoValueListener& beforeListener) {
    BaseModelEventManager::addEventListen(beforeKey(key), beforeListener);
}

void ModelEventManager::AddEventListenerOnAfter(const std::string& key,
                                                const NoValueListener& afterListener) {
    BaseModelEventManager::addEventListen(afterKey(key), afterListener);
}

// Works on the key as given, so listeners added through the OnBefore and OnAfter calls under that
// key stay registered.
void ModelEventManager::RemoveEventListner(const std::string& key, const RowListener& listener) {
    BaseModelEventManager::removeEventListen(key, listener);
}

Subscription ModelEventManager::subscribe(const std::string& key, const RowListener& listener) {
    return BaseModelEventManager::subscribe(key, listener);
}
