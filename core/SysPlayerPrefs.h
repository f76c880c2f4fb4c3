#pragma once
// Typed access to the device's preferences store (engine::Preferences).
//
// Save picks the store's setter by the value's exact type: a text goes to the text setter;
// int32_t, int64_t and uint32_t to the integer setter (the store holds 32-bit signed
// integers; values beyond that range are clamped); float to the float setter; anything else
// (double, bool, a JSON value, any streamable object) to the text setter as its text form;
// a bool's text form is "True" or "False".
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/Json.h"

class SysPlayerPrefs {
  public:
    template <class T>
    static void Save(const std::string& name, const T& o) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            setString(name, std::string(std::string_view(o)));
        } else if constexpr (isStoredAsInteger<T>()) {
            using Wide = std::conditional_t<std::is_signed_v<T>, int64_t, uint64_t>;
            constexpr Wide lo = Wide(std::is_signed_v<T> ? std::numeric_limits<int32_t>::min() : 0);
            constexpr Wide hi = Wide(std::numeric_limits<int32_t>::max());
            setInt(name, int32_t(std::clamp(Wide(o), lo, hi)));
        } else if constexpr (std::is_same_v<T, float>) {
            setFloat(name, o);
        } else {
            setString(name, textOf(o));
        }
    }

    // The text stored under `name`; empty when the key is absent.
    static std::string GetValue(const std::string& name);

    // Integers through the integer getter, float through the float getter, anything else
    // parsed from the text getter (0 or false when it does not parse). A bool is true for
    // "True" in any case of letters: "true" is what earlier installs stored.
    template <class T>
    static T GetValue(const std::string& objectName) {
        if constexpr (std::is_same_v<T, std::string>) {
            return GetValue(objectName);
        } else if constexpr (std::is_same_v<T, bool>) {
            return isTrueText(GetValue(objectName));
        } else if constexpr (std::is_integral_v<T>) {
            return T(getInt(objectName));
        } else if constexpr (std::is_same_v<T, float>) {
            return getFloat(objectName);
        } else if constexpr (std::is_arithmetic_v<T>) {
            const std::string text = GetValue(objectName);
            T value{};
            auto r = std::from_chars(text.data(), text.data() + text.size(), value);
            return r.ec == std::errc{} && r.ptr == text.data() + text.size() ? value : T{};
        } else {
            static_assert(sizeof(T) == 0, "SysPlayerPrefs::GetValue reads texts, numbers and bools");
        }
    }

    // Deletes every key of the store.
    static void ClearAll();

  private:
    template <class T>
    static constexpr bool isStoredAsInteger() {
        return std::is_same_v<T, int> || std::is_same_v<T, long> || std::is_same_v<T, long long> ||
               std::is_same_v<T, unsigned int>;
    }
    static_assert(sizeof(int) == 4 && sizeof(long) == 8 && sizeof(long long) == 8,
                  "int32_t is int, int64_t is long");

    template <class T>
    static std::string textOf(const T& o) {
        if constexpr (std::is_same_v<T, bool>) {
            return o ? "True" : "False";
        } else if constexpr (std::is_arithmetic_v<T>) {
            char buf[64];
            auto r = std::to_chars(buf, buf + sizeof buf, o);
            return std::string(buf, r.ptr);
        } else if constexpr (std::is_same_v<T, engine::Json>) {
            return o.dump();
        } else {
            std::ostringstream out;
            out << o;
            return out.str();
        }
    }

    static bool isTrueText(const std::string& text);
    static void setString(const std::string& name, const std::string& value);
    static void setInt(const std::string& name, int32_t value);
    static void setFloat(const std::string& name, float value);
    static int32_t getInt(const std::string& name);
    static float getFloat(const std::string& name);
};
