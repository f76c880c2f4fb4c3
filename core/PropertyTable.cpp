/*
 * Turns a JSON value into the typed variant that a property's setter takes. convert picks the
 * conversion by property type, and each numeric conversion then branches on the kind of JSON
 * value. Number texts go through scanDecimal first, which fixes one strict syntax for integers and
 * floats alike. Integers are then built digit by digit, while floats are left to from_chars.
 * Results travel back as AssignResult codes, and convert fills its output only on Ok.
 */
#include "core/PropertyTable.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace property {
namespace {

// A decimal number text split into its parts: [+-] digits [. digits] [(e|E) [+-] digits].
struct Decimal {
    bool negative = false;
    // Both views point into the scanned text, which must outlive this struct.
    std::string_view whole;     // digits before the point
    std::string_view fraction;  // digits after the point
    // Kept apart from the fraction because "12." has a point but no digits after it.
    bool hasPoint = false;
    bool hasExponent = false;
    int64_t exponent = 0;  // clamped to +-kMaxExponent
};

// The clamp keeps the exponent, and its sum with a digit count, far inside int64_t however many
// exponent digits the text has.
constexpr int64_t kMaxExponent = 1'000'000'000;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Accepts only the plain decimal syntax: no blanks, no hexadecimal, no "inf" or "nan".
bool scanDecimal(std::string_view s, Decimal& d) {
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) d.negative = s[i++] == '-';
    size_t start = i;
    while (i < s.size() && isDigit(s[i])) ++i;
    d.whole = s.substr(start, i - start);
    if (i < s.size() && s[i] == '.') {
        d.hasPoint = true;
        start = ++i;
        while (i < s.size() && isDigit(s[i])) ++i;
        d.fraction = s.substr(start, i - start);
    }
    // "5." and ".5" pass, while "." or a lone sign has no digit and fails.
    if (d.whole.empty() && d.fraction.empty()) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        d.hasExponent = true;
        ++i;
        bool negExp = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) negExp = s[i++] == '-';
        // An exponent mark needs at least one digit, so "1e" and "1e+" fail.
        if (i == s.size() || !isDigit(s[i])) return false;
        int64_t e = 0;
        for (; i < s.size() && isDigit(s[i]); ++i) e = std::min(kMaxExponent, e * 10 + (s[i] - '0'));
        d.exponent = negExp ? -e : e;
    }
    // Anything left over, such as the "abc" of "12abc" or a trailing blank, refuses the whole
    // text.
    return i == s.size();
}

// The integer part of `d`, exactly, within [min, max].
AssignResult truncateToInteger(const Decimal& d, int64_t min, int64_t max, int64_t& out) {
    const size_t digitCount = d.whole.size() + d.fraction.size();
    // Reads whole and fraction as one run of digits, so an exponent only moves the point: "1.25e1"
    // has digits 125 and point 2, which gives 12.
    auto digitAt = [&](int64_t i) -> int {
        if (i < int64_t(d.whole.size())) return d.whole[i] - '0';
        if (i < int64_t(digitCount)) return d.fraction[i - d.whole.size()] - '0';
        return 0;  // zeros added by a positive exponent
    };
    // Digits at positions [0, point) form the integer part.
    const int64_t point = int64_t(d.whole.size()) + d.exponent;
    uint64_t magnitude = 0;
    bool anyNonZero = false;
    // A point at or below 0, as in "5e-3", skips the loop and gives 0. A huge exponent does not
    // make it long: after a nonzero digit the overflow check stops it within about 20 digits, and
    // a text of zeros stops at its last digit.
    for (int64_t i = 0; i < point; ++i) {
        int digit = digitAt(i);
        if (!anyNonZero) {
            if (digit == 0) {
                // Leading zeros, or nothing but zeros up to the point: the integer part is 0.
                if (i >= int64_t(digitCount)) break;
                continue;
            }
            anyNonZero = true;
        }
        // Checked before the multiplication, since unsigned arithmetic would wrap silently and a
        // wrapped value could pass the range check below.
        if (magnitude > (std::numeric_limits<uint64_t>::max() - digit) / 10) return AssignResult::OutOfRange;
        magnitude = magnitude * 10 + digit;
    }
    // The negative side reaches one further than the positive. Adding 1 before negating avoids
    // overflow on the lowest int64_t; for int32_t, -(min + 1) + 1 gives 2147483648.
    const uint64_t limit = d.negative ? uint64_t(-(min + 1)) + 1 : uint64_t(max);
    if (magnitude > limit) return AssignResult::OutOfRange;
    // Negating in unsigned arithmetic also works for 2^63, which has no positive int64_t form.
    out = d.negative ? int64_t(0 - magnitude) : int64_t(magnitude);
    return AssignResult::Ok;
}

AssignResult textToInteger(std::string_view text, const ConversionRules& rules, int64_t min, int64_t max,
                           int64_t& out) {
    Decimal d;
    if (!scanDecimal(text, d)) return AssignResult::NotConvertible;
    // The whole-number rule looks at the spelling, not the value: "12.0", "12." and "1e3" are
    // refused too.
    if (!rules.integerFromDecimal && (d.hasPoint || d.hasExponent || d.whole.empty()))
        return AssignResult::NotConvertible;
    return truncateToInteger(d, min, max, out);
}

AssignResult textToDouble(std::string_view text, double& out) {
    Decimal d;
    if (!scanDecimal(text, d)) return AssignResult::NotConvertible;
    // from_chars takes no leading '+'.
    std::string_view body = text;
    if (!body.empty() && body.front() == '+') body.remove_prefix(1);
    auto [ptr, ec] = std::from_chars(body.data(), body.data() + body.size(), out, std::chars_format::general);
    // from_chars reports overflow and underflow with the same code and leaves the output unset, so
    // the size is judged from the text. "1e400" has power 0 + 400 and is OutOfRange; "0.001e-400"
    // has -3 - 400 and becomes zero.
    if (ec == std::errc::result_out_of_range) {
        // Either too large or too small in magnitude: find the first significant digit.
        int64_t firstDigitPower = 0;
        bool found = false;
        for (size_t i = 0; i < d.whole.size() && !found; ++i)
            if (d.whole[i] != '0') firstDigitPower = int64_t(d.whole.size() - i) - 1, found = true;
        for (size_t i = 0; i < d.fraction.size() && !found; ++i)
            if (d.fraction[i] != '0') firstDigitPower = -int64_t(i) - 1, found = true;
        if (found && firstDigitPower + d.exponent > 0) return AssignResult::OutOfRange;
        out = d.negative ? -0.0 : 0.0;  // underflow: as close to zero as a double gets
        return AssignResult::Ok;
    }
    if (ec != std::errc() || ptr != body.data() + body.size()) return AssignResult::NotConvertible;
    return AssignResult::Ok;
}

AssignResult doubleToInteger(double v, int64_t min, int64_t max, int64_t& out) {
    // NaN and the infinities have no integer part, so they count as NotConvertible, not
    // OutOfRange.
    if (!std::isfinite(v)) return AssignResult::NotConvertible;
    double t = std::trunc(v);
    // -2^63 and 2^63 are exact doubles; compare before the cast, which is undefined outside.
    if (t < -9223372036854775808.0 || t >= 9223372036854775808.0) return AssignResult::OutOfRange;
    int64_t i = static_cast<int64_t>(t);
    // Narrows to the property's own range: 3000000000.5 fits int64_t but is OutOfRange for an
    // int32_t property.
    if (i < min || i > max) return AssignResult::OutOfRange;
    out = i;
    return AssignResult::Ok;
}

AssignResult toInteger(const engine::Json& value, const ConversionRules& rules, int64_t min, int64_t max,
                       int64_t& out) {
    switch (value.type()) {
        case engine::Json::value_t::number_integer: {
            int64_t v = value.get<int64_t>();
            if (v < min || v > max) return AssignResult::OutOfRange;
            out = v;
            return AssignResult::Ok;
        }
        case engine::Json::value_t::number_unsigned: {
            uint64_t v = value.get<uint64_t>();
            // Compared as unsigned, because a value above the int64_t maximum could turn negative
            // if cast first. No lower check is needed, as both callers pass a negative min.
            if (v > uint64_t(max)) return AssignResult::OutOfRange;
            out = int64_t(v);
            return AssignResult::Ok;
        }
        case engine::Json::value_t::number_float:
            // Without integerFromDecimal even 12.0 is refused, in line with the rule for texts.
            if (!rules.integerFromDecimal) return AssignResult::NotConvertible;
            return doubleToInteger(value.get<double>(), min, max, out);
        case engine::Json::value_t::string:
            return textToInteger(value.get_ref<const std::string&>(), rules, min, max, out);
        default:
            return AssignResult::NotConvertible;
    }
}

AssignResult toFloat(const engine::Json& value, float& out) {
    double d = 0;
    if (value.is_number()) {
        d = value.get<double>();
        if (std::isnan(d)) return AssignResult::NotConvertible;
    } else if (value.is_string()) {
        AssignResult r = textToDouble(value.get_ref<const std::string&>(), d);
        if (r != AssignResult::Ok) return r;
    } else {
        return AssignResult::NotConvertible;
    }
    // Must come before the cast, which is undefined for a finite double beyond the float range.
    // Infinity is caught here as well, whereas a tiny value such as 1e-50 passes and becomes 0.
    if (std::fabs(d) > double(std::numeric_limits<float>::max())) return AssignResult::OutOfRange;
    out = static_cast<float>(d);
    return AssignResult::Ok;
}

// Folds only the ASCII letters, so the result does not depend on the locale.
bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = char(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = char(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

AssignResult toBool(const engine::Json& value, bool& out) {
    if (value.is_boolean()) {
        out = value.get<bool>();
        return AssignResult::Ok;
    }
    if (value.is_string()) {
        const auto& s = value.get_ref<const std::string&>();
        if (equalsIgnoreCase(s, "true")) return out = true, AssignResult::Ok;
        if (equalsIgnoreCase(s, "false")) return out = false, AssignResult::Ok;
    }
    // Numbers and texts such as 1 or "1" do not count as booleans.
    return AssignResult::NotConvertible;
}

}  // namespace

std::string valueText(const engine::Json& value) {
    switch (value.type()) {
        case engine::Json::value_t::null:
            return {};
        case engine::Json::value_t::string:
            // Taken directly because dump() would add quotes and escapes.
            return value.get<std::string>();
        case engine::Json::value_t::boolean:
            return value.get<bool>() ? "True" : "False";
        case engine::Json::value_t::number_integer:
            return std::to_string(value.get<int64_t>());
        case engine::Json::value_t::number_unsigned:
            return std::to_string(value.get<uint64_t>());
        default:
            // Floats print in their shortest exact form, objects and arrays as JSON text.
            return value.dump();
    }
}

// The alternative stored in `out` must match the property's field type exactly, since the setter
// reads it with std::get, which throws on any other.
AssignResult convert(PropertyType type, const engine::Json& value, const ConversionRules& rules,
                     PropertyValue& out) {
    switch (type) {
        case PropertyType::Int64: {
            int64_t v = 0;
            AssignResult r = toInteger(value, rules, std::numeric_limits<int64_t>::min(),
                                       std::numeric_limits<int64_t>::max(), v);
            if (r == AssignResult::Ok) out = v;
            return r;
        }
        case PropertyType::Int32: {
            int64_t v = 0;
            AssignResult r = toInteger(value, rules, std::numeric_limits<int32_t>::min(),
                                       std::numeric_limits<int32_t>::max(), v);
            // The cast selects the int32_t alternative; assigning v itself would store an int64_t.
            if (r == AssignResult::Ok) out = int32_t(v);
            return r;
        }
        case PropertyType::Json:
            out = value;
            return AssignResult::Ok;
        case PropertyType::Float: {
            float v = 0;
            AssignResult r = toFloat(value, v);
            if (r == AssignResult::Ok) out = v;
            return r;
        }
        case PropertyType::Bool: {
            bool v = false;
            AssignResult r = toBool(value, v);
            if (r == AssignResult::Ok) out = v;
            return r;
        }
        case PropertyType::Text:
            // An accepted null is stored as empty text, so assigning null does not make an
            // optional text absent again.
            if (value.is_null() && !rules.nullIsEmptyText) return AssignResult::NotConvertible;
            out = valueText(value);
            return AssignResult::Ok;
        case PropertyType::Derived:
            break;
    }
    // Reached by Derived, and by a value outside the enum.
    return AssignResult::ReadOnly;
}

std::string_view typeName(PropertyType type) {
    switch (type) {
        case PropertyType::Int64:
            return "int64";
        case PropertyType::Int32:
            return "int32";
        case PropertyType::Float:
            return "float";
        case PropertyType::Bool:
            return "bool";
        case PropertyType::Text:
            return "text";
        case PropertyType::Json:
            return "json";
        case PropertyType::Derived:
            return "derived";
    }
    return "unknown";
}

}  // namespace property
