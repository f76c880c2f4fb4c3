/*
 * Turns a JSON tree into a tree of game objects in two passes. A Builder first makes the objects
 * and their components, parents before children, and queues the components' field values;
 * setFields then applies the queue once the whole tree stands. The root is held inactive through
 * both passes: instantiate and build give it its own flag at the end, while load hands it back
 * inactive with the flag beside it. Both ways in, from a file or from a parsed tree, meet in make,
 * which expands shared pieces before the Builder reads anything. A bad part is logged and skipped;
 * only an unreadable file or a tree that is not an object gives no root.
 */
#include "engine/window/Template.h"

#include <utility>
#include <vector>

#include "engine/Assets.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/window/TemplatePieces.h"

namespace engine {
namespace {

// Objects nested deeper than this are skipped, so that building (and later waking and
// destroying) a tree never recurses without bound. A parsed template cannot reach it
// (kMaxJsonDepth allows half as many objects); a tree built in code could.
constexpr int kMaxObjectDepth = kMaxJsonDepth / 2;

// A component whose fields wait for the second pass. `fields` points into the JSON being built, so
// that tree must stay alive and unchanged until setFields has run.
struct PendingFields {
    std::shared_ptr<Component> component;
    const Json* fields;
    const GameObject* object;  // alive while the template is built
};

// Builds one template: call object() once for the root, then setFields(). rootActive() and
// rootHasRect() are final once object() has returned for the root. The source name is held by
// reference, so the caller's string must outlive the Builder.
class Builder {
  public:
    explicit Builder(const std::string& source) : source_(source) {}

    // Makes the object of `node` (under `parent`, or as a scene root) and its subtree.
    // An object's path is only made for a complaint: making it for every object would cost
    // time in the square of the nesting depth.
    GameObject::Ptr object(const Json& node, GameObject* parent, const std::string& defaultName,
                           int depth = 1) {
        std::string name = defaultName;
        if (auto it = node.find("name"); it != node.end()) {
            // The object does not exist yet at this point, so the complaint puts its path together
            // from the parent's path and the default name, which the object then also gets.
            if (it->is_string())
                name = it->get<std::string>();
            else
                complain(parent ? parent->path() + "/" + defaultName : defaultName, "name must be a text");
        }
        auto obj = GameObject::create(name, parent);
        // The root stays inactive until every component exists and has its fields.
        if (!parent) obj->setActive(false);
        const GameObject& where = *obj;
        for (auto& [key, value] : node.items()) {
            if (key == "name" || key == "components" || key == "children") continue;
            if (key == "active") {
                std::string e;
                auto b = detail::decodeBool(value, e);
                // The root's flag is only remembered, since setting it here would activate the
                // root before the fields are set. A child takes its flag at once, because the root
                // above it is still inactive.
                if (!b)
                    complain(where, "active: " + e);
                else if (parent)
                    obj->setActive(*b);
                else
                    rootActive_ = *b;
            } else if (key == "rect") {
                rect(*obj, value, where);
                if (!parent) rootHasRect_ = true;
            } else if (key == "position") {
                vec3(value, obj->transform().localPosition, where, key);
            } else if (key == "rotation") {
                vec3(value, obj->transform().localEulerAngles, where, key);
            } else if (key == "scale") {
                vec3(value, obj->transform().localScale, where, key);
            } else {
                complain(where, "unknown key " + key);
            }
        }
        // Components come before children whatever the order of the keys in the JSON, so the queue
        // holds a parent's components ahead of its descendants' and their fields are set in that
        // order.
        if (auto it = node.find("components"); it != node.end()) components(*obj, *it, where);
        if (auto it = node.find("children"); it != node.end()) {
            if (!it->is_array()) {
                complain(where, "children must be an array");
            } else if (depth >= kMaxObjectDepth && !it->empty()) {
                // The root counts as depth 1. An object at the limit is still built with its
                // components; only its children are dropped, and an empty children array there is
                // not worth a complaint.
                complain(where, "children nested deeper than " + std::to_string(kMaxObjectDepth) +
                                    " objects are skipped");
            } else {
                for (auto& child : *it) {
                    if (!child.is_object()) {
                        complain(where, "a child must be an object");
                        continue;
                    }
                    object(child, obj.get(), "GameObject", depth + 1);
                }
            }
        }
        return obj;
    }

    // The second pass. Paths in field values are looked up from the template's root, with ""
    // meaning the root itself. It has to follow object(), because a field may refer to an object
    // that stands later in the JSON than its own component.
    void setFields(GameObject& root) {
        FieldContext ctx{[&root](const std::string& path) -> GameObject* {
            if (path.empty()) return &root;
            return root.find(path);
        }};
        auto& registry = ComponentRegistry::instance();
        for (auto& p : pending_) {
            if (!p.fields->is_object()) {
                complain(*p.object, "fields of " + registry.nameOf(*p.component) + " must be an object");
                continue;
            }
            // The registry logs each field it could not set; this line says where it was.
            const int set = registry.setFields(*p.component, *p.fields, ctx);
            // With five fields given and three set, this logs that 2 field(s) were not set; the
            // three stay set.
            if (size_t(set) != p.fields->size())
                complain(*p.object, std::to_string(p.fields->size() - size_t(set)) + " field(s) of " +
                                        registry.nameOf(*p.component) + " not set");
        }
    }

    bool rootActive() const { return rootActive_; }
    bool rootHasRect() const { return rootHasRect_; }

  private:
    void complain(const std::string& where, const std::string& what) const {
        log::error("template " + source_ + ", " + where + ": " + what);
    }
    void complain(const GameObject& where, const std::string& what) const { complain(where.path(), what); }

    // On a value that does not decode, `out` is left alone, so the transform keeps what it had.
    void vec3(const Json& v, Vec3& out, const GameObject& where, const std::string& key) {
        std::string e;
        if (auto r = detail::decodeVec3(v, e))
            out = *r;
        else
            complain(where, key + ": " + e);
    }

    // Writes just the keys that are given; the other rectangle values stay as the transform was
    // created with. A bad key or value costs only itself, and the loop goes on with the next one.
    void rect(GameObject& obj, const Json& v, const GameObject& where) {
        if (!v.is_object()) return complain(where, "rect must be an object");
        Transform& t = obj.transform();
        for (auto& [key, value] : v.items()) {
            Vec2* field = key == "anchorMin"          ? &t.anchorMin
                          : key == "anchorMax"        ? &t.anchorMax
                          : key == "pivot"            ? &t.pivot
                          : key == "anchoredPosition" ? &t.anchoredPosition
                          : key == "sizeDelta"        ? &t.sizeDelta
                                                      : nullptr;
            if (!field) {
                complain(where, "unknown rect key " + key);
                continue;
            }
            std::string e;
            if (auto r = detail::decodeVec2(value, e))
                *field = *r;
            else
                complain(where, "rect." + key + ": " + e);
        }
    }

    void components(GameObject& obj, const Json& list, const GameObject& where) {
        if (!list.is_array()) return complain(where, "components must be an array");
        auto& registry = ComponentRegistry::instance();
        for (auto& entry : list) {
            // For an entry that is not an object the end iterator is a mere placeholder: the
            // is_object() test on the next line comes first and stops the condition before `type`
            // is looked at.
            auto type = entry.is_object() ? entry.find("type") : entry.end();
            if (!entry.is_object() || type == entry.end() || !type->is_string()) {
                complain(where, "a component needs a \"type\" text");
                continue;
            }
            const std::string typeName = type->get<std::string>();
            if (!registry.has(typeName)) {
                complain(where, "unknown component type " + typeName);
                continue;
            }
            // Unknown keys are only reported; the component is still created.
            for (auto& [key, value] : entry.items())
                if (key != "type" && key != "fields") complain(where, typeName + ": unknown key " + key);
            auto c = registry.create(typeName);
            if (!c) continue;
            obj.addComponentInstance(c);
            // Queues the address of the value inside the template's JSON, not a copy. A component
            // without "fields" is not queued and keeps its defaults.
            if (auto f = entry.find("fields"); f != entry.end()) pending_.push_back({c, &*f, &obj});
        }
    }

    const std::string& source_;
    std::vector<PendingFields> pending_;
    bool rootActive_ = true;
    bool rootHasRect_ = false;
};

// The last part of a slash path.
std::string baseName(const std::string& path) {
    // "Windows/Main/ScoreBox" gives "ScoreBox"; a path without a slash comes back whole.
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

Template::Instance Template::instantiate(const std::string& path, std::string& error) {
    Instance out = load(path, error);
    if (out.root) out.root->setActive(out.rootActive);
    return out;
}

Template::Instance Template::build(const Json& tree, const std::string& source, std::string& error) {
    Instance out = make(tree, source, error);
    if (out.root) out.root->setActive(out.rootActive);
    return out;
}

Template::Instance Template::load(const std::string& path, std::string& error) {
    std::string why;
    auto tree = assets::readJson(path, &why);
    if (!tree) {
        // An empty `why` is read as a missing file, a filled one as a file that did not parse.
        error = why.empty() ? "no template " + path : "template " + path + " is not valid JSON: " + why;
        return {};
    }
    return make(*tree, path, error);
}

Template::Instance Template::make(const Json& tree, const std::string& source, std::string& error) {
    if (!tree.is_object()) {
        error = "template " + source + " is not an object";
        return {};
    }
    // Has to stay in scope until setFields is done, because the queued field pointers lead into
    // it. It is empty when nothing was expanded, and then the caller's tree is read directly.
    const std::optional<Json> expanded = expandPieces(tree, source);
    Builder b(source);
    Instance out;
    out.root = b.object(expanded ? *expanded : tree, nullptr, baseName(source));
    b.setFields(*out.root);
    out.rootHasRect = b.rootHasRect();
    out.rootActive = b.rootActive();
    return out;
}

}  // namespace engine
