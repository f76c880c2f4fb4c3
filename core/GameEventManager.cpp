/*
 * Fixes the global bus to listeners of one EventValue, so an event raised without a value still
 * carries an empty one and matches their signature.
 */
#include "core/GameEventManager.h"

void GameEventManager::AddEventListener(const std::string& key, const Callback& cb) {
    BaseGEManager::addEventListen(key, cb);
}

void GameEventManager::RemoveEventListner(const std::string& key, const Callback& listener) {
    BaseGEManager::removeEventListen(key, listener);
}

Subscription GameEventManager::subscribe(const std::string& key, const Callback& cb) {
    return BaseGEManager::subscribe(key, cb);
}

void GameEventManager::DispatchEvent(const std::string& key, const EventValue& value) {
    BaseGEManager::Dispatch<EventValue>(key, value);
}
