#pragma once
// A map that keeps its entries in the order in which their keys first arrived. Storing
// under a key already held replaces that entry's value in its old place. Entries are
// removed only all together (clear).
#include <cstddef>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

template <class K, class V>
class KeyedTable {
  public:
    using Entry = std::pair<K, V>;  // handed out only as const: keys never change
    using const_iterator = typename std::vector<Entry>::const_iterator;

    // Stores `value` under `key`: a known key keeps its place, a new key goes last.
    V& put(const K& key, V value) {
        auto it = index_.find(key);
        if (it != index_.end()) return entries_[it->second].second = std::move(value);
        index_.emplace(key, entries_.size());
        return entries_.emplace_back(key, std::move(value)).second;
    }

    V* find(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    const V* find(const K& key) const { return const_cast<KeyedTable*>(this)->find(key); }
    bool contains(const K& key) const { return index_.count(key) != 0; }
    // The value under `key`; std::out_of_range when there is none.
    const V& at(const K& key) const {
        if (const V* v = find(key)) return *v;
        throw std::out_of_range("no entry under that key");
    }

    // The entry at `position` in arrival order.
    const Entry& entryAt(size_t position) const { return entries_.at(position); }

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() {
        entries_.clear();
        index_.clear();
    }

    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

  private:
    std::vector<Entry> entries_;
    std::unordered_map<K, size_t> index_;
};
