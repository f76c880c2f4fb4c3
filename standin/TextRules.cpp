/*
 * Reads whole numbers out of form texts and table values and compares secrets. The strict reader
 * and the table reader both report unusable input as an empty optional, and the row overload turns
 * that into the caller's fallback.
 */
#include "standin/TextRules.h"

#include <charconv>
#include <variant>

#include "core/PropertyTable.h"

namespace standin {

std::optional<int64_t> wholeNumber(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    int64_t n = 0;
    auto r = std::from_chars(text->data(), text->data() + text->size(), n);
    // from_chars stops at the first character it cannot use and still reports success: "12a" gives
    // 12 with ptr at the 'a'. Comparing ptr with the end rejects it.
    if (r.ec != std::errc{} || r.ptr != text->data() + text->size()) return std::nullopt;
    return n;
}

std::optional<int64_t> tableNumber(const engine::Json& value) {
    // The conversion of the client's int64 properties, so that both sides read a row alike.
    PropertyValue out;
    if (property::convert(PropertyType::Int64, value, ConversionRules{}, out) != AssignResult::Ok)
        return std::nullopt;
    return std::get<int64_t>(out);
}

int64_t tableNumber(const engine::Json& row, const std::string& key, int64_t fallback) {
    if (!row.is_object()) return fallback;
    auto member = row.find(key);
    if (member == row.end()) return fallback;
    return tableNumber(*member).value_or(fallback);
}

bool sameSecret(const std::string& a, const std::string& b) {
    // Besides settling unequal lengths, this keeps b[i] in range in the loop.
    if (a.size() != b.size()) return false;
    unsigned char diff = 0;
    for (size_t i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

}  // namespace standin
