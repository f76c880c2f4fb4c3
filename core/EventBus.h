#pragma once
// The store and the rules shared by the two buses: a map from a text key to an entry, an
// ordered list of listeners that all have one signature (or an empty list, which has no
// signature and matches nothing).
//
// add: an absent key gets [L]; an entry of L's signature gets L appended (again, if it is
// already there); an empty entry or one of another signature is replaced by [L] or L is
// dropped, as the bus's rule says.
// remove: takes out the last listener equal to L from an entry of L's signature; the key
// stays when its entry is now empty. Removing from an empty entry deletes the key or does
// nothing, as the bus's rule says.
// disconnect: takes out the one registration that an add gave the id of (what a
// Subscription does), wherever it now stands; the key stays.
// dispatch: an empty entry is deleted and nothing is called; an entry of the values'
// signature is called in order; any other entry is left alone.
//
// Liveness: a listener is called only while its owner lives, and the owner is held for the
// length of the call; a listener whose owner is gone by the time its turn comes is skipped
// (it stays registered until it is removed or its Subscription ends).
// Re-entrance: a dispatch calls the listeners that the entry held when it began. A listener
// may add, remove and dispatch, on any key; that changes what the next dispatch calls, not
// this one, and a nested dispatch runs to its end before this one goes on.
// Failure: an exception from a listener ends the dispatch and passes to the raiser; the
// map is left as it was.
//
// Engine::reset() empties both buses. Main thread only.
#include <cstddef>
#include <cstdint>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/Listener.h"

class EventBus {
  public:
    enum class WhenAddMismatches { ReplaceEntry, DropListener };
    enum class WhenRemoveFindsEmpty { DeleteKey, KeepKey };
    // Names one registration; 0 is none (a dropped add).
    using ConnectionId = uint64_t;

    EventBus(WhenAddMismatches addRule, WhenRemoveFindsEmpty removeRule)
        : addRule_(addRule), removeRule_(removeRule) {}
    EventBus(const EventBus&) = delete;
    EventBus& operator=(const EventBus&) = delete;

    ConnectionId add(const std::string& type, const Listener& listener);
    void remove(const std::string& type, const Listener& listener);
    void disconnect(const std::string& type, ConnectionId id);
    bool connected(const std::string& type, ConnectionId id) const;

    template <class... Args>
    void dispatch(const std::string& type, const Args&... values) {
        static_assert((std::is_same_v<Args, std::remove_cvref_t<Args>> && ...), "dispatch plain value types");
        const std::vector<Listener> listeners = snapshot(type, EventListener<Args...>::signatureType());
        for (const Listener& l : listeners)
            if (auto keep = l.owner().lock()) l.invoke<Args...>(values...);
    }

    bool hasKey(const std::string& type) const { return eventDic.count(type) > 0; }
    // The number of listeners under `type`; 0 for an absent key or an empty entry.
    size_t listenerCount(const std::string& type) const;
    // The listeners under `type`, in order.
    std::vector<Listener> listeners(const std::string& type) const;
    // Every key and listener gone.
    void clear() { eventDic.clear(); }

  private:
    struct Entry {
        Listener listener;
        ConnectionId id;
    };
    // The listeners to call for a dispatch of `signature`, applying the dispatch rules.
    std::vector<Listener> snapshot(const std::string& type, std::type_index signature);

    const WhenAddMismatches addRule_;
    const WhenRemoveFindsEmpty removeRule_;
    std::unordered_map<std::string, std::vector<Entry>> eventDic;
    ConnectionId nextId_ = 1;
};
