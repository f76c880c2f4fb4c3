/*
 * Shows an integer in a text element, either at once or by counting up or down to it with a tween.
 * UpdateText() keeps the last target in oldval and newVal, and replaces any running count through
 * seq.
 */
#include "core/NumberChangeComponent.h"

#include <cmath>
#include <limits>

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/tween/Tween.h"

// Groups digits in threes for "N" or "n" plus an optional count of decimals, which are zeros as
// the value is whole: -1234567 with "N2" gives "-1,234,567.00". Any other format gives plain
// digits.
std::string NumberChangeComponent::formatNumber(int64_t value, const std::string& format) {
    int decimals = -1;
    if (format.size() >= 1 && (format[0] == 'N' || format[0] == 'n')) {
        decimals = 0;
        for (size_t i = 1; i < format.size() && decimals >= 0; ++i)
            decimals = std::isdigit(static_cast<unsigned char>(format[i])) && decimals < 100
                           ? decimals * 10 + (format[i] - '0')
                           : -1;
    }
    std::string digits = std::to_string(value);
    if (decimals < 0) return digits;
    bool negative = !digits.empty() && digits[0] == '-';
    // The sign is taken off first so that it is not counted as a digit when grouping.
    if (negative) digits.erase(0, 1);
    std::string grouped;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    if (decimals > 0) {
        grouped += '.';
        grouped.append(size_t(decimals), '0');
    }
    return (negative ? "-" : "") + grouped;
}

void NumberChangeComponent::setValue(int64_t value) {
    UpdateText(value, false, "", "", 0.33f);
    _value = value;
}

void NumberChangeComponent::show(const std::string& s) {
    if (auto t = text.lock()) t->setText(s);
}

void NumberChangeComponent::UpdateText(int64_t inval, bool noAni, const std::string& preExtStr,
                                       const std::string& lastExtStr, float showSecond) {
    if (!text && gameObject()) text = gameObject()->getComponent<engine::ui::Text>();
    if (!text)
        engine::log::error("NumberChangeComponent on " + (gameObject() ? gameObject()->path() : "?") +
                           " has no text to show");
    // oldval already holds the last target, even during a count, so repeating that target does not
    // restart it.
    if (inval == oldval) return;
    if (noAni) {
        oldval = newVal = inval;
        show(preExtStr + std::to_string(inval) + lastExtStr);
        return;
    }
    oldval = newVal;
    // The old count must end first, or two tweens would write to the same text.
    seq->kill();
    newVal = inval;
    auto counting =
        engine::tween::value<float>(this, float(oldval), float(inval), showSecond, [this](const float& v) {
            // float(INT64_MAX) rounds up to 2^63, just past the int64_t range, where the cast
            // would be undefined; the clamp prevents that.
            double f = std::floor(double(v));
            // A float beyond the 64-bit range cannot come from a 64-bit start and end, but stay safe.
            if (f >= 9.2e18) f = 9.2e18;
            if (f <= -9.2e18) f = -9.2e18;
            show(formatNumber(int64_t(f), NumberFormat));
        });
    *seq = engine::tween::sequence(this);
    // The last step formats the integer itself, because a float holds only 24 significant bits: a
    // count to 16777217 ends at 16777216.
    seq->append(counting).appendCallback([this, inval] { show(formatNumber(inval, NumberFormat)); });
    oldval = inval;
}

void NumberChangeComponent::registerType(engine::ComponentRegistry& registry) {
    registry.add<NumberChangeComponent>("NumberChangeComponent")
        .field("text", &NumberChangeComponent::text)
        .field("NumberFormat", &NumberChangeComponent::NumberFormat);
}
