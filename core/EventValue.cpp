/*
 * Stores C text as std::string, leaves null as no value, and reads text back by reference.
 */
#include "core/EventValue.h"

EventValue::EventValue(const char* text) {
    if (text) value_ = std::string(text);
}

const std::string& EventValue::text() const {
    static const std::string empty;
    auto t = get<std::string>();
    return t ? *t : empty;
}
