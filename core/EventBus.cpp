/*
 * Keeps the listeners of each key as a vector whose first entry stands for the signature of all,
 * so each method compares only the front. Registrations carry ids that are never reused, which
 * lets a stale id miss instead of hitting a newer listener. Dispatch works from the copy that
 * snapshot makes, and keys left empty by remove or disconnect are dropped there.
 */
#include "core/EventBus.h"

#include <algorithm>
#include <iterator>

EventBus::ConnectionId EventBus::add(const std::string& type, const Listener& listener) {
    auto it = eventDic.find(type);
    if (it == eventDic.end()) {
        const ConnectionId id = nextId_++;
        eventDic.emplace(type, std::vector<Entry>{{listener, id}});
        return id;
    }
    auto& entry = it->second;
    if (!entry.empty() && entry.front().listener.signature() == listener.signature()) {
        const ConnectionId id = nextId_++;
        entry.push_back({listener, id});
        return id;
    }
    // Reached for an empty entry as well as for another signature, since an empty one has no front
    // to compare. Returning 0 tells the caller that nothing was registered.
    if (addRule_ != WhenAddMismatches::ReplaceEntry) return 0;
    const ConnectionId id = nextId_++;
    entry.assign(1, Entry{listener, id});
    return id;
}

void EventBus::remove(const std::string& type, const Listener& listener) {
    auto it = eventDic.find(type);
    if (it == eventDic.end()) return;
    auto& entry = it->second;
    if (entry.empty()) {
        if (removeRule_ == WhenRemoveFindsEmpty::DeleteKey) eventDic.erase(it);
        return;
    }
    if (entry.front().listener.signature() != listener.signature()) return;
    for (auto r = entry.rbegin(); r != entry.rend(); ++r)
        if (r->listener == listener) {
            // A reverse iterator's base is one element further on, hence the next. With [A, B, A],
            // removing A erases index 2 and leaves [A, B].
            entry.erase(std::next(r).base());
            return;
        }
}

void EventBus::disconnect(const std::string& type, ConnectionId id) {
    if (id == 0) return;
    auto it = eventDic.find(type);
    if (it == eventDic.end()) return;
    std::erase_if(it->second, [id](const Entry& e) { return e.id == id; });
}

bool EventBus::connected(const std::string& type, ConnectionId id) const {
    auto it = eventDic.find(type);
    return id != 0 && it != eventDic.end() &&
           std::any_of(it->second.begin(), it->second.end(), [id](const Entry& e) { return e.id == id; });
}

size_t EventBus::listenerCount(const std::string& type) const {
    auto it = eventDic.find(type);
    return it == eventDic.end() ? 0 : it->second.size();
}

std::vector<Listener> EventBus::listeners(const std::string& type) const {
    std::vector<Listener> out;
    if (auto it = eventDic.find(type); it != eventDic.end())
        for (const Entry& e : it->second) out.push_back(e.listener);
    return out;
}

std::vector<Listener> EventBus::snapshot(const std::string& type, std::type_index signature) {
    auto it = eventDic.find(type);
    if (it == eventDic.end()) return {};
    if (it->second.empty()) {
        eventDic.erase(it);
        return {};
    }
    if (it->second.front().listener.signature() != signature) return {};
    // Copied because a listener may add or remove during the dispatch, which could move or erase
    // the stored entries.
    std::vector<Listener> out;
    out.reserve(it->second.size());
    for (const Entry& e : it->second) out.push_back(e.listener);
    return out;
}
