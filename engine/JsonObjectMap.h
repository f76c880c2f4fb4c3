#pragma once
// The object type of engine::Json: tsl::ordered_map, an insertion-ordered hash map, so that an
// object keeps its members' order of arrival and finding or adding a member takes constant
// time (a JSON object of n members parses in time linear in n).
//
// nlohmann::basic_json asks two things of its object type that tsl::ordered_map lacks, and
// this adaptor adds only those: a `key_compare` type, and iterators through which a member's
// value can be changed (tsl's iterators give const pairs; `->second` must be writable). The
// pairs are stored non-const, so writing through them is sound; nothing here changes a key.
#include <tsl/ordered_map.h>

#include <algorithm>
#include <compare>
#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
template <class Key, class T, class Allocator>
using JsonPairAllocator = typename std::allocator_traits<Allocator>::template rebind_alloc<std::pair<Key, T>>;
template <class Key, class T, class Allocator>
using JsonHashMap =
    tsl::ordered_map<Key, T, std::hash<Key>, std::equal_to<Key>, JsonPairAllocator<Key, T, Allocator>,
                     std::vector<std::pair<Key, T>, JsonPairAllocator<Key, T, Allocator>>>;
}  // namespace detail

// The comparator that nlohmann passes is not used: members are found by hash.
template <class Key, class T, class IgnoredLess, class Allocator>
class JsonObjectMap : public detail::JsonHashMap<Key, T, Allocator> {
    using Base = detail::JsonHashMap<Key, T, Allocator>;
    using BaseIterator = typename Base::iterator;

  public:
    using key_compare = std::less<Key>;
    using value_type = std::pair<Key, T>;
    using const_iterator = typename Base::const_iterator;

    class iterator {
      public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = std::pair<Key, T>;
        using difference_type = std::ptrdiff_t;
        using reference = value_type&;
        using pointer = value_type*;

        iterator() = default;
        iterator(BaseIterator it) : it_(it) {}
        operator const_iterator() const { return it_; }
        BaseIterator base() const { return it_; }

        reference operator*() const { return const_cast<reference>(*it_); }
        pointer operator->() const { return &**this; }
        reference operator[](difference_type n) const { return *(*this + n); }
        iterator& operator++() { return ++it_, *this; }
        iterator operator++(int) { return iterator(it_++); }
        iterator& operator--() { return --it_, *this; }
        iterator operator--(int) { return iterator(it_--); }
        iterator& operator+=(difference_type n) { return it_ += n, *this; }
        iterator& operator-=(difference_type n) { return it_ -= n, *this; }
        friend iterator operator+(iterator a, difference_type n) { return a += n; }
        friend iterator operator+(difference_type n, iterator a) { return a += n; }
        friend iterator operator-(iterator a, difference_type n) { return a -= n; }
        friend difference_type operator-(const iterator& a, const iterator& b) { return a.it_ - b.it_; }
        friend bool operator==(const iterator& a, const iterator& b) { return a.it_ == b.it_; }
        friend auto operator<=>(const iterator& a, const iterator& b) { return (a.it_ - b.it_) <=> 0; }

      private:
        BaseIterator it_;
    };

    using Base::Base;
    JsonObjectMap() = default;

    iterator begin() { return Base::begin(); }
    iterator end() { return Base::end(); }
    const_iterator begin() const { return Base::begin(); }
    const_iterator end() const { return Base::end(); }
    using Base::cbegin;
    using Base::cend;

    iterator find(const Key& key) { return Base::find(key); }
    const_iterator find(const Key& key) const { return Base::find(key); }

    template <class... Args>
    std::pair<iterator, bool> emplace(Args&&... args) {
        auto [it, added] = Base::emplace(std::forward<Args>(args)...);
        return {iterator(it), added};
    }
    std::pair<iterator, bool> insert(const value_type& value) {
        auto [it, added] = Base::insert(value);
        return {iterator(it), added};
    }
    template <class InputIt>
    void insert(InputIt first, InputIt last) {
        for (; first != last; ++first) Base::insert(value_type(first->first, first->second));
    }

    // Erasing keeps the order of the members that stay.
    iterator erase(iterator pos) { return Base::erase(const_iterator(pos)); }
    iterator erase(const_iterator pos) { return Base::erase(pos); }
    iterator erase(iterator first, iterator last) {
        return Base::erase(const_iterator(first), const_iterator(last));
    }
    iterator erase(const_iterator first, const_iterator last) { return Base::erase(first, last); }
    typename Base::size_type erase(const Key& key) { return Base::erase(key); }

    // Member by member, in order, as JSON compares objects.
    friend auto operator<=>(const JsonObjectMap& a, const JsonObjectMap& b) {
        return std::lexicographical_compare_three_way(a.begin(), a.end(), b.begin(), b.end());
    }
    friend bool operator==(const JsonObjectMap& a, const JsonObjectMap& b) {
        return static_cast<const Base&>(a) == static_cast<const Base&>(b);
    }
};

}  // namespace engine
