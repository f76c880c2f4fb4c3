#pragma once
// The one value of a global-bus event: nothing, a text, or a value of any copyable type
// (a pointer to the button that raised it, a number, ...). Texts of every kind are held
// as std::string, so a listener asks for text() whatever form the raiser used.
#include <any>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

class EventValue {
  public:
    EventValue() = default;
    EventValue(std::nullptr_t) {}
    EventValue(const char* text);
    EventValue(std::string text) : value_(std::move(text)) {}
    EventValue(std::string_view text) : value_(std::string(text)) {}
    template <class T>
    requires(!std::is_same_v<std::remove_cvref_t<T>, EventValue> &&
             !std::is_convertible_v<T, std::string_view> &&
             !std::is_same_v<std::remove_cvref_t<T>, std::nullptr_t>) EventValue(T&& value)
        : value_(std::forward<T>(value)) {}

    bool hasValue() const { return value_.has_value(); }
    bool isText() const { return holds<std::string>(); }
    // The text held, or the empty text when the value is not a text.
    const std::string& text() const;

    template <class T>
    bool holds() const {
        return value_.type() == typeid(T);
    }
    // The value held when it is a T, else null.
    template <class T>
    const T* get() const {
        return std::any_cast<T>(&value_);
    }
    // The pointer held when the value is a T*, else null.
    template <class T>
    T* pointer() const {
        auto p = get<T*>();
        return p ? *p : nullptr;
    }
    const std::type_info& type() const { return value_.type(); }

  private:
    std::any value_;
};
