#pragma once
// Sending reply rows to the models over the model data bus, as the reply handling does.
#include <string>

#include "engine/Json.h"
#include "framework/ModelEventManager.h"

inline void sendRow(const std::string& key, const std::string& json) {
    ModelEventManager::DispatchEvent(key, engine::Json::parse(json));
}
