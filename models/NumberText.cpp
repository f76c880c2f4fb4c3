/*
 * Turns text into a whole number by trimming it and handing it to the property conversion with
 * decimals switched off. Both public methods share this path and differ only in the target type,
 * which sets the range.
 */
#include "models/NumberText.h"

#include <string>

#include "core/PropertyTable.h"

namespace {

// Returns a view into the caller's text, not a copy. For " -2 " the first kept index is 1 and the
// last is 2, so the length is 2 - 1 + 1 = 2.
std::string_view trimmed(std::string_view text) {
    const char* blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::optional<PropertyValue> wholeNumber(PropertyType type, std::string_view text) {
    ConversionRules rules;
    // Without this rule the conversion could accept decimal text for an integer target.
    rules.integerFromDecimal = false;
    PropertyValue out;
    if (property::convert(type, engine::Json(std::string(trimmed(text))), rules, out) != AssignResult::Ok)
        return std::nullopt;
    return out;
}

}  // namespace

std::optional<int32_t> NumberText::toInt32(std::string_view text) {
    auto v = wholeNumber(PropertyType::Int32, text);
    if (!v) return std::nullopt;
    return std::get<int32_t>(*v);
}

std::optional<int64_t> NumberText::toInt64(std::string_view text) {
    auto v = wholeNumber(PropertyType::Int64, text);
    if (!v) return std::nullopt;
    return std::get<int64_t>(*v);
}
