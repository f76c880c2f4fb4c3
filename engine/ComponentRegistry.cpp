/*
 * Turns JSON from templates into components and their field values. The decoders share one
 * convention: a value on success, or nothing with the reason written to the error text. The
 * registry keeps two maps, from name to factory and setters, and from C++ type back to name.
 * setFields goes from the component's dynamic type to its name, then to the setter of each field,
 * and logs whatever reason comes back.
 */
#include "engine/ComponentRegistry.h"

#include <cmath>

#include "engine/Log.h"

namespace engine {
namespace detail {
namespace {

std::string kindOf(const Json& v) {
    return v.type_name();
}

// Reads two characters from `at` without a bounds check, so the caller must have checked the
// length. "7F" gives 7 * 16 + 15 = 127.
std::optional<uint8_t> hexByte(const std::string& s, size_t at) {
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    int hi = digit(s[at]), lo = digit(s[at + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    return uint8_t(hi * 16 + lo);
}

// "#RRGGBB" or "#RRGGBBAA".
std::optional<Color32> parseHex(const std::string& s) {
    // Only these two lengths pass, which keeps every pair read below inside the text: 7 characters
    // give three passes, 9 give four.
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return std::nullopt;
    // With six digits the alpha is never written and keeps the default of Color32.
    Color32 c;
    uint8_t* ch[4] = {&c.r, &c.g, &c.b, &c.a};
    for (size_t i = 0; i * 2 + 1 < s.size(); ++i) {
        auto b = hexByte(s, 1 + i * 2);
        if (!b) return std::nullopt;
        *ch[i] = *b;
    }
    return c;
}

// Three or four numbers from an array.
std::optional<std::array<double, 4>> channels(const Json& v, double alpha, std::string& e) {
    if (!v.is_array() || v.size() < 3 || v.size() > 4) {
        e = "expected an array of 3 or 4 numbers";
        return std::nullopt;
    }
    // `alpha` stands in for a missing fourth number, in the caller's own scale: 255 for Color32, 1
    // for Color. Ranges are left to the callers.
    std::array<double, 4> out{0, 0, 0, alpha};
    for (size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_number()) {
            e = "expected an array of 3 or 4 numbers";
            return std::nullopt;
        }
        out[i] = v[i].get<double>();
    }
    return out;
}

// `n` must be 2 or 3, the room in `out` and `keys`. An array needs exactly n entries, while an
// object may carry other keys besides the ones read.
std::optional<std::array<float, 3>> vector(const Json& v, size_t n, std::string& e) {
    std::array<float, 3> out{0, 0, 0};
    static const char* keys[3] = {"x", "y", "z"};
    if (v.is_array() && v.size() == n) {
        for (size_t i = 0; i < n; ++i) {
            // Leaves the loop for the shared error at the end.
            if (!v[i].is_number()) break;
            out[i] = v[i].get<float>();
            if (i + 1 == n) return out;
        }
    } else if (v.is_object()) {
        bool ok = true;
        for (size_t i = 0; i < n && ok; ++i) {
            auto it = v.find(keys[i]);
            ok = it != v.end() && it->is_number();
            if (ok) out[i] = it->get<float>();
        }
        if (ok) return out;
    }
    e = "expected " + std::to_string(n) + " numbers";
    return std::nullopt;
}

}  // namespace

std::optional<bool> decodeBool(const Json& v, std::string& e) {
    if (v.is_boolean()) return v.get<bool>();
    e = "expected true or false, got " + kindOf(v);
    return std::nullopt;
}

std::optional<int64_t> decodeInteger(const Json& v, int64_t min, int64_t max, std::string& e) {
    if (v.is_number_integer()) {
        // A value above INT64_MAX has to be caught while still unsigned, since reading it as
        // int64_t would wrap it to a negative number.
        if (v.is_number_unsigned() && v.get<uint64_t>() > uint64_t(INT64_MAX)) {
            e = "integer out of range";
            return std::nullopt;
        }
        int64_t i = v.get<int64_t>();
        if (i < min || i > max) {
            e = "integer out of range";
            return std::nullopt;
        }
        return i;
    }
    // A whole number written as a float is accepted: 3.0 gives 3. For limits 0 to 255, both 3.5
    // and 300.0 are refused with the same message.
    if (v.is_number_float()) {
        double d = v.get<double>();
        if (std::isfinite(d) && d == std::floor(d) && d >= double(min) && d <= double(max)) return int64_t(d);
        e = "expected a whole number";
        return std::nullopt;
    }
    e = "expected a whole number, got " + kindOf(v);
    return std::nullopt;
}

std::optional<double> decodeNumber(const Json& v, std::string& e) {
    if (v.is_number()) return v.get<double>();
    e = "expected a number, got " + kindOf(v);
    return std::nullopt;
}

std::optional<std::string> decodeString(const Json& v, std::string& e) {
    if (v.is_string()) return v.get<std::string>();
    e = "expected a text, got " + kindOf(v);
    return std::nullopt;
}

std::optional<Vec2> decodeVec2(const Json& v, std::string& e) {
    auto r = vector(v, 2, e);
    if (!r) return std::nullopt;
    return Vec2{(*r)[0], (*r)[1]};
}

std::optional<Vec3> decodeVec3(const Json& v, std::string& e) {
    auto r = vector(v, 3, e);
    if (!r) return std::nullopt;
    return Vec3{(*r)[0], (*r)[1], (*r)[2]};
}

std::optional<Color32> decodeColor32(const Json& v, std::string& e) {
    if (v.is_string()) {
        if (auto c = parseHex(v.get<std::string>())) return c;
        e = "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"";
        return std::nullopt;
    }
    auto ch = channels(v, 255, e);
    if (!ch) return std::nullopt;
    Color32 c;
    uint8_t* out[4] = {&c.r, &c.g, &c.b, &c.a};
    for (int i = 0; i < 4; ++i) {
        double x = (*ch)[i];
        // Fractions are refused, not rounded: 128.0 passes, 127.5 does not.
        if (x < 0 || x > 255 || x != std::floor(x)) {
            e = "colour channels must be whole numbers 0 to 255";
            return std::nullopt;
        }
        *out[i] = uint8_t(x);
    }
    return c;
}

std::optional<Color> decodeColor(const Json& v, std::string& e) {
    if (v.is_string()) {
        // Hex bytes are scaled to the 0 to 1 range: "#FF8000" gives red 1, green 128 / 255, about
        // 0.502, and blue 0.
        if (auto c = parseHex(v.get<std::string>()))
            return Color{c->r / 255.f, c->g / 255.f, c->b / 255.f, c->a / 255.f};
        e = "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"";
        return std::nullopt;
    }
    auto ch = channels(v, 1, e);
    if (!ch) return std::nullopt;
    for (double x : *ch)
        if (x < 0 || x > 1) {
            e = "colour channels must lie in [0, 1]";
            return std::nullopt;
        }
    return Color{float((*ch)[0]), float((*ch)[1]), float((*ch)[2]), float((*ch)[3])};
}

std::optional<GameObject*> decodeObject(const Json& v, const FieldContext& ctx, std::string& e) {
    // A filled optional holding a null pointer: the reference is validly empty, whereas nullopt
    // means the lookup failed.
    if (v.is_null()) return static_cast<GameObject*>(nullptr);
    if (!v.is_string()) {
        e = "expected an object path, got " + kindOf(v);
        return std::nullopt;
    }
    // setFields may be called with a default context, whose resolver is empty; calling an empty
    // std::function would throw.
    if (!ctx.resolve) {
        e = "no template to look up " + v.get<std::string>() + " in";
        return std::nullopt;
    }
    GameObject* o = ctx.resolve(v.get<std::string>());
    if (!o) {
        e = "no object at " + v.get<std::string>();
        return std::nullopt;
    }
    return o;
}

void logUnknownName(const char* what, const std::string& name) {
    log::error(std::string("unknown ") + what + " " + name);
}

}  // namespace detail

ComponentRegistry& ComponentRegistry::instance() {
    static ComponentRegistry registry;
    return registry;
}

ComponentRegistry::ComponentRegistry() {
    // Runs while the static in instance() is still being initialised, so registration must use the
    // reference passed in; calling instance() from there would re-enter that initialisation.
    registerEngineComponents(*this);
}

void ComponentRegistry::addType(const std::string& name, std::type_index type, Factory factory) {
    // Assigning a whole new Type is what drops the fields of an earlier registration.
    types_[name] = Type{std::move(factory), {}};
    // A type registered under two names can be created by either, but nameOf, and with it
    // setFields, follows the latest one.
    names_.insert_or_assign(type, name);
}

void ComponentRegistry::addField(const std::string& typeName, const std::string& field, Setter setter) {
    // The type must have been added first: at() throws std::out_of_range for an unknown name. A
    // repeated field name replaces the earlier setter.
    types_.at(typeName).fields[field] = std::move(setter);
}

bool ComponentRegistry::hasField(const std::string& typeName, const std::string& field) const {
    auto it = types_.find(typeName);
    // "enabled" is never stored among the fields, because setFields handles it itself, so it is
    // matched by name here.
    return it != types_.end() && (field == "enabled" || it->second.fields.count(field) > 0);
}

std::vector<std::string> ComponentRegistry::names() const {
    std::vector<std::string> out;
    // The map is sorted, so names come out in alphabetical order, not in order of registration.
    for (auto& [name, t] : types_) out.push_back(name);
    return out;
}

std::string ComponentRegistry::nameOf(const Component& component) const {
    // typeid on a reference gives the dynamic type, and the match is exact: an unregistered
    // subclass is not found under its base's name.
    auto it = names_.find(typeid(component));
    return it == names_.end() ? std::string() : it->second;
}

std::shared_ptr<Component> ComponentRegistry::create(const std::string& name) const {
    auto it = types_.find(name);
    if (it == types_.end()) {
        log::error("unknown component type " + name);
        return nullptr;
    }
    return it->second.factory();
}

int ComponentRegistry::setFields(Component& component, const Json& fields, const FieldContext& ctx) const {
    std::string name = nameOf(component);
    auto it = types_.find(name);
    if (it == types_.end()) {
        log::error("component type " + component.typeName() + " is not registered");
        return 0;
    }
    if (!fields.is_object()) {
        log::error("fields of " + name + " must be an object");
        return 0;
    }
    int set = 0;
    // Fields succeed or fail one by one: a bad value is logged, the others are still applied, and
    // nothing already set is rolled back. A result below the number of members means some failed.
    for (auto& [field, value] : fields.items()) {
        std::string error;
        bool ok = false;
        // Tested before the setters, so one registered under the name "enabled" would not be
        // reached.
        if (field == "enabled") {
            if (auto b = detail::decodeBool(value, error)) component.setEnabled(*b), ok = true;
        } else if (auto f = it->second.fields.find(field); f != it->second.fields.end()) {
            // Setters can be the game's own functions; an exception from one becomes that field's
            // error and does not stop the loop.
            try {
                ok = f->second(component, value, ctx, error);
            } catch (const std::exception& ex) {
                error = ex.what();
            }
        } else {
            error = "no such field";
        }
        if (ok)
            ++set;
        else
            log::error(name + "." + field + ": " + error);
    }
    return set;
}

}  // namespace engine
