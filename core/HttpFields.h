#pragma once
// The form fields of one request: names mapped to values, kept in insertion order, which
// is the order they are sent in. A value is text, an integer, a float, a bool or absent;
// an absent value sends no field.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class HttpFields {
  public:
    using Absent = std::monostate;
    using Value = std::variant<Absent, std::string, int64_t, float, double, bool>;
    struct Entry {
        std::string name;
        Value value;
    };

    HttpFields() = default;
    // HttpFields{{"spin_level", 3}, {"name", "x"}}; a repeated name is an error, as for add().
    HttpFields(std::initializer_list<Entry> entries);

    // Adds a field at the end. A name that is already present throws std::invalid_argument
    // and leaves the table as it was.
    void add(std::string name, Value value);
    // Replaces the value of `name` in its place, or adds the field at the end.
    void set(std::string name, Value value);

    bool contains(std::string_view name) const { return find(name) != nullptr; }
    // The value of `name`; null when there is no such field.
    const Value* find(std::string_view name) const;
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries_.end(); }

    // The text a value is sent as: a text as it is, an integer in decimal, a float in the
    // shortest form that reads back to the same float ("1.01", in every locale), a bool as
    // "True" or "False"; nothing for an absent value.
    static std::optional<std::string> textOf(const Value& value);

  private:
    std::vector<Entry> entries_;
};
