#pragma once
// Named, typed properties of a value object, so that a JSON object can be applied to it
// member by member.
//
// A value object lists its properties once, in a static table built from member pointers:
//
//     const PropertyTable<BaseVo>& UserVo::properties() const {
//         static const auto table = PropertyTable<BaseVo>::of<UserVo>({
//             {"user_id", &UserVo::user_id},      // int64_t field
//             {"user_name", &UserVo::user_name},  // std::optional<std::string> field
//             {"full_spin", &UserVo::full_spin},  // const member function: read-only
//         });
//         return table;
//     }
//
// `Owner` is the type through which objects reach the table (a common base class, or the
// value object's own type); each entry casts it to the class that declared the member.
//
// Field types: int64_t, int32_t, float, bool, std::optional<std::string> (text that can be
// absent; absent and empty are different states) and engine::Json (the raw JSON node,
// stored unconverted). A const member function without arguments is a read-only derived
// property: it can be read, and assigning it reports ReadOnly.
//
// Conversion of a JSON value to a property's type:
// - integer: a JSON integer is taken exactly; a JSON fraction is truncated toward zero; a
//   text must be a decimal number (optional sign, digits, optional fraction and exponent),
//   parsed exactly without going through a double, and truncated toward zero ("12.9" gives
//   12, "-2.5" gives -2). A value outside the property's range is OutOfRange.
// - float: a JSON number, or a decimal text as above; a value beyond the float range is
//   OutOfRange.
// - bool: a JSON boolean, or the text "true" or "false" in any letter case.
// - text: a string's characters, a number's decimal text, "True" or "False" for a boolean,
//   the JSON text of an object or array; JSON null gives the empty text.
// - raw JSON: any value, unchanged.
// Texts such as "nan", "inf", "0x1A", " 12" or "12abc" never convert to a number.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "engine/Json.h"

enum class PropertyType { Int64, Int32, Float, Bool, Text, Json, Derived };

enum class AssignResult {
    Ok,
    ReadOnly,        // the property has no setter
    NotConvertible,  // the value does not read as the property's type
    OutOfRange,      // a number that does not fit the property's type
};

// Choices that differ between the users of the tables.
struct ConversionRules {
    // Integer properties: true takes decimal texts with a fraction or an exponent and
    // truncates them toward zero; false takes only whole numbers ("12", "-3", "+7").
    bool integerFromDecimal = true;
    // Text properties: true takes JSON null as the empty text; false refuses it.
    bool nullIsEmptyText = true;
};

// A value converted to one of the property types, on its way to a setter.
using PropertyValue = std::variant<int64_t, int32_t, float, bool, std::string, engine::Json>;

namespace property {

// Converts `value` for a property of type `type`; `out` is set only when the result is Ok.
// A Derived type never converts (ReadOnly).
AssignResult convert(PropertyType type, const engine::Json& value, const ConversionRules& rules,
                     PropertyValue& out);

// The text form of a JSON value: a string's characters, a number's decimal text, "True" or
// "False", the empty text for null, the JSON text of an object or array.
std::string valueText(const engine::Json& value);

std::string_view typeName(PropertyType type);

// The type of a property read through a getter returning R.
template <class R>
constexpr PropertyType typeOf() {
    using V = std::remove_cvref_t<R>;
    if constexpr (std::is_same_v<V, int64_t>)
        return PropertyType::Int64;
    else if constexpr (std::is_same_v<V, int32_t>)
        return PropertyType::Int32;
    else if constexpr (std::is_same_v<V, float>)
        return PropertyType::Float;
    else if constexpr (std::is_same_v<V, bool>)
        return PropertyType::Bool;
    else if constexpr (std::is_same_v<V, std::optional<std::string>> || std::is_same_v<V, std::string>)
        return PropertyType::Text;
    else if constexpr (std::is_same_v<V, engine::Json>)
        return PropertyType::Json;
    else
        return PropertyType::Derived;
}

}  // namespace property

template <class Owner>
class PropertyTable {
  public:
    class Property {
      public:
        const std::string& name() const { return name_; }
        // For a read-only property, the type of its getter's result (Derived when that
        // is none of the field types).
        PropertyType type() const { return type_; }
        bool readOnly() const { return !setter_; }

        // The property's current value as JSON (an absent text is null).
        engine::Json get(const Owner& object) const { return getter_(object); }

        // Converts `value` and stores it; on any result but Ok the object is unchanged.
        AssignResult assign(Owner& object, const engine::Json& value,
                            const ConversionRules& rules = {}) const {
            if (!setter_) return AssignResult::ReadOnly;
            PropertyValue converted;
            AssignResult result = property::convert(type_, value, rules, converted);
            if (result == AssignResult::Ok) setter_(object, std::move(converted));
            return result;
        }

      private:
        friend class PropertyTable;
        std::string name_;
        PropertyType type_ = PropertyType::Derived;
        std::function<engine::Json(const Owner&)> getter_;
        std::function<void(Owner&, PropertyValue&&)> setter_;  // empty: read-only
    };

    // One entry of a table of class T, made from a field or a const member function.
    template <class T>
    class Field {
      public:
        Field(std::string name, int64_t T::*member) : Field(std::move(name), member, PropertyType::Int64) {}
        Field(std::string name, int32_t T::*member) : Field(std::move(name), member, PropertyType::Int32) {}
        Field(std::string name, float T::*member) : Field(std::move(name), member, PropertyType::Float) {}
        Field(std::string name, bool T::*member) : Field(std::move(name), member, PropertyType::Bool) {}
        Field(std::string name, engine::Json T::*member)
            : Field(std::move(name), member, PropertyType::Json) {}
        Field(std::string name, std::optional<std::string> T::*member) {
            p_.name_ = std::move(name);
            p_.type_ = PropertyType::Text;
            p_.getter_ = [member](const Owner& o) { return toJson(self(o).*member); };
            p_.setter_ = [member](Owner& o, PropertyValue&& v) {
                self(o).*member = std::get<std::string>(std::move(v));
            };
        }
        // A read-only derived property.
        template <class R>
        Field(std::string name, R (T::*getter)() const) {
            p_.name_ = std::move(name);
            p_.type_ = property::typeOf<R>();
            p_.getter_ = [getter](const Owner& o) { return toJson((self(o).*getter)()); };
        }

      private:
        friend class PropertyTable;
        static T& self(Owner& o) { return static_cast<T&>(o); }
        template <class V>
        static engine::Json toJson(const V& v) {
            return engine::Json(v);
        }
        template <class V>
        static engine::Json toJson(const std::optional<V>& v) {
            return v ? engine::Json(*v) : engine::Json();
        }
        static const T& self(const Owner& o) { return static_cast<const T&>(o); }

        template <class V>
        Field(std::string name, V T::*member, PropertyType type) {
            p_.name_ = std::move(name);
            p_.type_ = type;
            p_.getter_ = [member](const Owner& o) { return toJson(self(o).*member); };
            p_.setter_ = [member](Owner& o, PropertyValue&& v) {
                self(o).*member = std::get<V>(std::move(v));
            };
        }

        Property p_;
    };

    // The table of class T (Owner or a class derived from it), in declaration order.
    // Two entries of one name are a programming error (std::logic_error).
    template <class T>
    static PropertyTable of(std::initializer_list<Field<T>> fields) {
        static_assert(std::is_base_of_v<Owner, T>, "T must be Owner or derive from it");
        PropertyTable table;
        table.properties_.reserve(fields.size());
        for (const Field<T>& f : fields) {
            if (!table.index_.emplace(f.p_.name_, table.properties_.size()).second)
                throw std::logic_error("property declared twice: " + f.p_.name_);
            table.properties_.push_back(f.p_);
        }
        return table;
    }

    // The property named exactly `name` (letter case counts), or null.
    const Property* find(std::string_view name) const {
        auto it = index_.find(name);
        return it == index_.end() ? nullptr : &properties_[it->second];
    }

    const std::vector<Property>& properties() const { return properties_; }
    size_t size() const { return properties_.size(); }

  private:
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::vector<Property> properties_;
    std::unordered_map<std::string, size_t, NameHash, std::equal_to<>> index_;
};
