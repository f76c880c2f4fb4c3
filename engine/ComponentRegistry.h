#pragma once
// Components by type name, so that a template file can carry them with their field values.
//
// Each type registers a factory and its fields; a field is a member (decoded by its C++
// type) or a setter taking a decoded value. Every type also has the field "enabled".
// The engine registers its own types (Canvas, RaycastReceiver, RectMask, Image, Text,
// ParticleSystem, TrailRenderer); the game registers its components at start. A type's
// fields are listed beside the type, in a static registerType(ComponentRegistry&).
//
// Fields are meant to be set while the object is still inactive, after every object and
// component of the template exists (so references resolve) and before the object wakes,
// since components read their fields when they wake.
//
// Values: bool, integers, floats and text as JSON scalars; Vec2/Vec3 as [x, y(, z)] or
// {"x":…}; Color as [r, g, b(, a)] in [0, 1] or "#RRGGBB(AA)"; Color32 as [r, g, b(, a)]
// in 0-255 or "#RRGGBB(AA)"; a reference to an object or to a component on it as the
// object's path in the template (null for none). Bad values are logged and skipped.
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {

// Where a template's paths lead: the object at a path, or null.
struct FieldContext {
    std::function<GameObject*(const std::string& path)> resolve;
};

namespace detail {
std::optional<bool> decodeBool(const Json& v, std::string& error);
std::optional<int64_t> decodeInteger(const Json& v, int64_t min, int64_t max, std::string& error);
std::optional<double> decodeNumber(const Json& v, std::string& error);
std::optional<std::string> decodeString(const Json& v, std::string& error);
std::optional<Vec2> decodeVec2(const Json& v, std::string& error);
std::optional<Vec3> decodeVec3(const Json& v, std::string& error);
std::optional<Color> decodeColor(const Json& v, std::string& error);
std::optional<Color32> decodeColor32(const Json& v, std::string& error);
// The object a path value names; nullopt with an error when it cannot be found. A JSON null
// gives a null object.
std::optional<GameObject*> decodeObject(const Json& v, const FieldContext& ctx, std::string& error);
// Logs "unknown <what> <name>".
void logUnknownName(const char* what, const std::string& name);
}  // namespace detail

// The value a table gives for a field's name (an enum named in a template); logs and gives
// nothing for a name that is not in it.
template <class E, size_t N>
std::optional<E> namedValue(const std::array<std::pair<const char*, E>, N>& table, const std::string& name,
                            const char* what) {
    for (auto& [n, e] : table)
        if (name == n) return e;
    detail::logUnknownName(what, name);
    return std::nullopt;
}

template <class V, class = void>
struct FieldCodec;

template <>
struct FieldCodec<bool> {
    static std::optional<bool> decode(const Json& v, const FieldContext&, std::string& e) {
        return detail::decodeBool(v, e);
    }
};
template <class I>
struct FieldCodec<I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>>> {
    static std::optional<I> decode(const Json& v, const FieldContext&, std::string& e) {
        auto r =
            detail::decodeInteger(v, int64_t(std::numeric_limits<I>::min()),
                                  int64_t(std::min<uint64_t>(std::numeric_limits<I>::max(), INT64_MAX)), e);
        if (!r) return std::nullopt;
        return I(*r);
    }
};
template <class F>
struct FieldCodec<F, std::enable_if_t<std::is_floating_point_v<F>>> {
    static std::optional<F> decode(const Json& v, const FieldContext&, std::string& e) {
        auto r = detail::decodeNumber(v, e);
        if (!r) return std::nullopt;
        return F(*r);
    }
};
template <>
struct FieldCodec<std::string> {
    static std::optional<std::string> decode(const Json& v, const FieldContext&, std::string& e) {
        return detail::decodeString(v, e);
    }
};
template <>
struct FieldCodec<Vec2> {
    static std::optional<Vec2> decode(const Json& v, const FieldContext&, std::string& e) {
        return detail::decodeVec2(v, e);
    }
};
template <>
struct FieldCodec<Vec3> {
    static std::optional<Vec3> decode(const Json& v, const FieldContext&, std::string& e) {
        return detail::decodeVec3(v, e);
    }
};
template <>
struct FieldCodec<Color> {
    static std::optional<Color> decode(const Json& v, const FieldContext&, std::string& e) {
        return detail::decodeColor(v, e);
    }
};
template <>
struct FieldCodec<Color32> {
    static std::optional<Color32> decode(const Json& v, const FieldContext&, std::string& e) {
        return detail::decodeColor32(v, e);
    }
};
template <>
struct FieldCodec<Ref<GameObject>> {
    static std::optional<Ref<GameObject>> decode(const Json& v, const FieldContext& ctx, std::string& e) {
        auto o = detail::decodeObject(v, ctx, e);
        if (!o) return std::nullopt;
        return *o ? Ref<GameObject>((*o)->weak_from_this()) : Ref<GameObject>();
    }
};
template <class C>
struct FieldCodec<Ref<C>, std::enable_if_t<std::is_base_of_v<Component, C>>> {
    static std::optional<Ref<C>> decode(const Json& v, const FieldContext& ctx, std::string& e) {
        auto o = detail::decodeObject(v, ctx, e);
        if (!o) return std::nullopt;
        if (!*o) return Ref<C>();
        auto c = (*o)->template getComponent<C>();
        if (!c) {
            e = "object " + v.template get<std::string>() + " has no such component";
            return std::nullopt;
        }
        return Ref<C>(c);
    }
};

class ComponentRegistry {
  public:
    using Factory = std::function<std::shared_ptr<Component>()>;
    // Sets one field; false with `error` filled when the value does not fit.
    using Setter = std::function<bool(Component&, const Json&, const FieldContext&, std::string& error)>;

    static ComponentRegistry& instance();

    template <class T>
    class TypeBuilder {
      public:
        // A field stored straight in a member (of T or of a base of T).
        template <class V, class B>
        TypeBuilder& field(const std::string& name, V B::*member) {
            static_assert(std::is_base_of_v<B, T>);
            return setter(name,
                          [member](Component& c, const Json& v, const FieldContext& ctx, std::string& e) {
                              auto value = FieldCodec<V>::decode(v, ctx, e);
                              if (!value) return false;
                              static_cast<T&>(c).*member = std::move(*value);
                              return true;
                          });
        }
        // A field set through a function taking the decoded value.
        template <class V>
        TypeBuilder& property(const std::string& name, std::function<void(T&, const V&)> set) {
            return setter(name, [set](Component& c, const Json& v, const FieldContext& ctx, std::string& e) {
                auto value = FieldCodec<V>::decode(v, ctx, e);
                if (!value) return false;
                set(static_cast<T&>(c), *value);
                return true;
            });
        }
        TypeBuilder& setter(const std::string& name, Setter s) {
            registry_.addField(typeName_, name, std::move(s));
            return *this;
        }

      private:
        friend class ComponentRegistry;
        TypeBuilder(ComponentRegistry& r, std::string name) : registry_(r), typeName_(std::move(name)) {}
        ComponentRegistry& registry_;
        std::string typeName_;
    };

    // Registers (or registers anew, dropping the old fields) the type T under `name`.
    template <class T>
    TypeBuilder<T> add(const std::string& name) {
        static_assert(std::is_base_of_v<Component, T>);
        copying::ensureCopier<T>();
        addType(name, typeid(T), [] { return std::make_shared<T>(); });
        return TypeBuilder<T>(*this, name);
    }

    bool has(const std::string& name) const { return types_.count(name) > 0; }
    bool hasField(const std::string& typeName, const std::string& field) const;
    std::vector<std::string> names() const;
    // The registered name of a component's type, or empty.
    std::string nameOf(const Component& component) const;
    // A new component of the named type, or null (logged) when the name is unknown.
    std::shared_ptr<Component> create(const std::string& name) const;
    // Sets fields from a JSON object, in its member order. Returns how many were set.
    int setFields(Component& component, const Json& fields, const FieldContext& context = {}) const;

  private:
    ComponentRegistry();
    void addType(const std::string& name, std::type_index type, Factory factory);
    void addField(const std::string& typeName, const std::string& field, Setter setter);

    struct Type {
        Factory factory;
        std::map<std::string, Setter> fields;
    };
    std::map<std::string, Type> types_;
    std::map<std::type_index, std::string> names_;
};

// Registers the engine's own component types (each lists its fields in its own file,
// registerType); run by the registry when it is made.
void registerEngineComponents(ComponentRegistry& registry);

}  // namespace engine
