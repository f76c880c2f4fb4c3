/*
 * Keeps form fields in a vector, so that sending order is insertion order, and turns typed values
 * into text. Lookups scan the vector from the front, and add() relies on them to keep names
 * unique.
 */
#include "core/HttpFields.h"

#include <charconv>
#include <stdexcept>

namespace {

template <class F>
std::string shortest(F value) {
    // 64 characters exceed the longest shortest-form float or double, so the result code needs no
    // check.
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

}  // namespace

HttpFields::HttpFields(std::initializer_list<Entry> entries) {
    for (const Entry& e : entries) add(e.name, e.value);
}

void HttpFields::add(std::string name, Value value) {
    // Checked before the push, so a throw leaves the entries unchanged.
    if (contains(name)) throw std::invalid_argument("field \"" + name + "\" is already in the table");
    entries_.push_back({std::move(name), std::move(value)});
}

void HttpFields::set(std::string name, Value value) {
    for (Entry& e : entries_)
        if (e.name == name) {
            e.value = std::move(value);
            return;
        }
    entries_.push_back({std::move(name), std::move(value)});
}

const HttpFields::Value* HttpFields::find(std::string_view name) const {
    for (const Entry& e : entries_)
        if (e.name == name) return &e.value;
    return nullptr;
}

std::optional<std::string> HttpFields::textOf(const Value& value) {
    struct Visitor {
        std::optional<std::string> operator()(Absent) const { return std::nullopt; }
        std::optional<std::string> operator()(const std::string& s) const { return s; }
        std::optional<std::string> operator()(int64_t i) const { return std::to_string(i); }
        // Float has its own overload because widening would change the text: 1.01f would come out
        // as 1.0099999904632568.
        std::optional<std::string> operator()(float f) const { return shortest(f); }
        std::optional<std::string> operator()(double d) const { return shortest(d); }
        std::optional<std::string> operator()(bool b) const { return std::string(b ? "True" : "False"); }
    };
    return std::visit(Visitor{}, value);
}
