#include "core/EventBus.h"

#include <iterator>

void EventBus::add(const std::string& type, const Listener& listener) {
    auto it = eventDic.find(type);
    if (it == eventDic.end()) {
        eventDic.emplace(type, std::vector<Listener>{listener});
        return;
    }
    auto& entry = it->second;
    if (!entry.empty() && entry.front().signature() == listener.signature()) {
        entry.push_back(listener);
        return;
    }
    if (addRule_ == WhenAddMismatches::ReplaceEntry) entry.assign(1, listener);
}

void EventBus::remove(const std::string& type, const Listener& listener) {
    auto it = eventDic.find(type);
    if (it == eventDic.end()) return;
    auto& entry = it->second;
    if (entry.empty()) {
        if (removeRule_ == WhenRemoveFindsEmpty::DeleteKey) eventDic.erase(it);
        return;
    }
    if (entry.front().signature() != listener.signature()) return;
    for (auto r = entry.rbegin(); r != entry.rend(); ++r)
        if (*r == listener) {
            entry.erase(std::next(r).base());
            return;
        }
}

size_t EventBus::listenerCount(const std::string& type) const {
    auto it = eventDic.find(type);
    return it == eventDic.end() ? 0 : it->second.size();
}

std::vector<Listener> EventBus::snapshot(const std::string& type, std::type_index signature) {
    auto it = eventDic.find(type);
    if (it == eventDic.end()) return {};
    if (it->second.empty()) {
        eventDic.erase(it);
        return {};
    }
    if (it->second.front().signature() != signature) return {};
    return it->second;
}
