/*
 * Replaces nodes that name a shared piece by that piece's tree, working on plain JSON before any
 * object exists. expandPieces first scans the tree, to avoid a copy when no node uses a piece and
 * to refuse one nested too deep; then an Expander rewrites it. Its node() and piece() call each
 * other: node() copies a node, swaps in its piece and goes down into the children, while piece()
 * reads the file, expands it through node() and lays the using node's keys and then its "set" over
 * the result. When a piece cannot be used, the node is kept with its own keys.
 */
#include "engine/window/TemplatePieces.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/Assets.h"
#include "engine/Log.h"

namespace engine {
namespace {

// Pieces inside pieces deeper than this are taken for a mistake.
constexpr size_t kMaxPieceNesting = 8;

// chain_ is the stack of pieces being expanded right now, outermost first, pushed and popped
// around the recursion in piece(). The same piece may therefore be used by two siblings, but not
// inside itself.
class Expander {
  public:
    explicit Expander(const std::string& source) : source_(source) {}

    Json node(const Json& in, const std::string& where) {
        if (!in.is_object()) return in;
        Json out = in;
        if (auto use = in.find("use"); use != in.end()) out = piece(in, *use, where);
        // Runs after the piece has been laid in, so children that the using node added to it are
        // expanded here too, with chain_ back at the using node's level. Children from the piece
        // have no "use" left by now and are merely copied.
        if (auto children = out.find("children"); children != out.end() && children->is_array()) {
            for (auto& child : *children) {
                if (!child.is_object()) continue;
                auto name = child.find("name");
                const std::string step =
                    name != child.end() && name->is_string() ? name->get<std::string>() : "?";
                child = node(child, where + "/" + step);
            }
        }
        return out;
    }

  private:
    void complain(const std::string& where, const std::string& what) const {
        log::error("template " + source_ + ", " + where + ": " + what);
    }

    // The piece that `use` names, expanded, with the node's own keys laid over it.
    Json piece(const Json& in, const Json& use, const std::string& where) {
        // The fallback for each failure below: the node without the two keys that the template
        // builder would report as unknown.
        Json plain = in;
        plain.erase("use");
        plain.erase("set");
        if (!use.is_string()) {
            complain(where, "use must be a template path");
            return plain;
        }
        const std::string path = use.get<std::string>();
        // While A is expanding B, a use of A inside B is refused as a cycle. With eight paths on
        // the chain a ninth is refused whatever its name.
        if (std::find(chain_.begin(), chain_.end(), path) != chain_.end() ||
            chain_.size() >= kMaxPieceNesting) {
            complain(where, "the piece " + path + " uses itself, or pieces nest too deep");
            return plain;
        }
        std::string why;
        auto tree = assets::readJson(path, &why);
        if (!tree) {
            complain(where, "no piece " + path + (why.empty() ? "" : " (" + why + ")"));
            return plain;
        }
        if (!tree->is_object()) {
            complain(where, "the piece " + path + " is not an object");
            return plain;
        }
        chain_.push_back(path);
        Json out = node(*tree, where + " (" + path + ")");
        chain_.pop_back();

        // Lays the node over the piece. A rect merges key by key: a node giving only
        // anchoredPosition keeps the piece's sizeDelta. Components and children are appended, so a
        // node cannot remove the piece's own. Any other key replaces the piece's value, as do
        // these three when the piece lacks them or the kinds do not match.
        for (auto& [key, value] : in.items()) {
            if (key == "use" || key == "set") continue;
            if (key == "rect" && value.is_object() && out.contains("rect") && out["rect"].is_object()) {
                for (auto& [k, v] : value.items()) out["rect"][k] = v;
            } else if ((key == "components" || key == "children") && value.is_array() && out.contains(key) &&
                       out[key].is_array()) {
                for (auto& item : value) out[key].push_back(item);
            } else {
                out[key] = value;
            }
        }
        // Applied last, so it wins over values set inside the piece and also reaches components
        // and children the node added. Those children are not expanded yet, so a path cannot reach
        // what their own pieces would bring.
        if (auto set = in.find("set"); set != in.end()) apply(out, *set, where);
        return out;
    }

    // Merges {path: {type: {field: value}}} into the fields of the first component of each
    // type on the object at each path ("" is the piece's root).
    void apply(Json& root, const Json& set, const std::string& where) {
        if (!set.is_object()) return complain(where, "set must be an object of paths");
        for (auto& [path, types] : set.items()) {
            Json* target = find(root, path);
            if (!target) {
                complain(where, "set: the piece has no child " + path);
                continue;
            }
            if (!types.is_object()) {
                complain(where, "set." + path + " must be an object of component types");
                continue;
            }
            for (auto& [type, fields] : types.items()) {
                Json* component = componentOf(*target, type);
                if (!component) {
                    complain(where, "set: " + (path.empty() ? std::string("the piece's root") : path) +
                                        " has no " + type);
                    continue;
                }
                if (!fields.is_object()) {
                    complain(where, "set." + path + "." + type + " must be an object of fields");
                    continue;
                }
                // The index creates a missing "fields" as null, which the next line turns into an
                // object, so the merge has somewhere to write. Each named field is replaced whole;
                // the others keep the piece's values.
                Json& into = (*component)["fields"];
                if (!into.is_object()) into = Json::object();
                for (auto& [name, value] : fields.items()) into[name] = value;
            }
        }
    }

    // Returns a pointer into `root` itself, so that apply() changes the tree in place. Empty steps
    // are skipped: "bg//value" equals "bg/value", and "" gives the root. Among siblings of one
    // name the first wins. A child without a name is not found, not even as "GameObject", the name
    // the builder would give it.
    static Json* find(Json& root, const std::string& path) {
        Json* cur = &root;
        size_t start = 0;
        while (start < path.size()) {
            size_t slash = path.find('/', start);
            const std::string step =
                path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
            start = slash == std::string::npos ? path.size() : slash + 1;
            if (step.empty()) continue;
            auto children = cur->find("children");
            if (children == cur->end() || !children->is_array()) return nullptr;
            Json* next = nullptr;
            for (auto& child : *children)
                if (child.is_object() && child.value("name", "") == step) {
                    next = &child;
                    break;
                }
            if (!next) return nullptr;
            cur = next;
        }
        return cur;
    }

    static Json* componentOf(Json& object, const std::string& type) {
        auto list = object.find("components");
        if (list == object.end() || !list->is_array()) return nullptr;
        for (auto& c : *list)
            if (c.is_object() && c.value("type", "") == type) return &c;
        return nullptr;
    }

    const std::string& source_;
    std::vector<std::string> chain_;
};

// Whether any node of `tree` names a piece, and how deep its nodes go; without recursion.
std::pair<bool, size_t> scan(const Json& tree) {
    bool uses = false;
    size_t deepest = 0;
    // An explicit stack, so that a very deep tree cannot exhaust the call stack before its depth
    // is known. Only objects count: a root with a child and a grandchild gives 3.
    std::vector<std::pair<const Json*, size_t>> stack{{&tree, 1}};
    while (!stack.empty()) {
        auto [node, depth] = stack.back();
        stack.pop_back();
        if (!node->is_object()) continue;
        deepest = std::max(deepest, depth);
        uses = uses || node->contains("use");
        if (auto children = node->find("children"); children != node->end() && children->is_array())
            for (const auto& child : *children) stack.emplace_back(&child, depth + 1);
    }
    return {uses, deepest};
}

}  // namespace

std::optional<Json> expandPieces(const Json& tree, const std::string& source) {
    const auto [uses, depth] = scan(tree);
    if (!uses) return std::nullopt;
    // Checked only when a piece is used; other trees are left to the builder's own depth limit.
    // Returning nothing makes the builder take the tree as it is, with the "use" nodes unexpanded.
    if (depth > kMaxPieceDepth) {
        log::error("template " + source + ": nested " + std::to_string(depth) +
                   " deep, too deep to build its pieces; they are skipped");
        return std::nullopt;
    }
    Expander expander(source);
    const std::string root = tree.is_object() && tree.contains("name") && tree["name"].is_string()
                                 ? tree["name"].get<std::string>()
                                 : "(root)";
    return expander.node(tree, root);
}

}  // namespace engine
