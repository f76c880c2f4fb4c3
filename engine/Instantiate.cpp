/*
 * Builds a copy of an object tree in three passes that share one Copy. objects() lays out the bare
 * tree and records which copy stands for which original, components() fills it while logging the
 * Refs that the new components make, and retarget() runs those Refs against the finished maps. The
 * root stays inactive and without a parent until all three are done.
 */
#include "engine/Instantiate.h"

#include <exception>
#include <unordered_map>
#include <vector>

#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/window/View.h"

namespace engine {
namespace {

// Plays two parts in one instantiate() call: as the RefLog it collects Refs while components are
// copied, and as the CopyMap it answers their lookups in retarget(). A lookup gives null for
// whatever was not copied.
class Copy final : public detail::CopyMap, public detail::RefLog {
  public:
    std::shared_ptr<GameObject> objectFor(const GameObject* original) const override {
        auto it = objects_.find(original);
        return it == objects_.end() ? nullptr : it->second;
    }
    std::shared_ptr<Component> componentFor(const Component* original) const override {
        auto it = components_.find(original);
        return it == components_.end() ? nullptr : it->second;
    }
    void note(void* ref, detail::Retarget retarget) override { refs_[ref] = retarget; }
    // Drops the address, so retarget() will not call through it.
    void forget(void* ref) override { refs_.erase(ref); }

    // The objects of the subtree, inactive at the root, without components.
    GameObject::Ptr objects(const GameObject& original, GameObject* parent) {
        auto copy = GameObject::create(original.name(), parent);
        if (!parent)
            copy->setActive(false);
        else
            copy->setActive(original.activeSelf());
        copy->transform() = original.transform();
        objects_[&original] = copy;
        // A parent comes before its children, and siblings keep their order: A with children B and
        // C, where B has a child D, gives A, B, D, C.
        order_.push_back(&original);
        for (auto& child : original.children())
            if (!child->destroyed() && !child->destroyPending()) objects(*child, copy.get());
        return copy;
    }

    // Every component, in the order of the objects and of their components. The Refs the
    // copies make are noted meanwhile.
    void components() {
        detail::RefLog* outer = detail::refLog;
        detail::refLog = this;
        // Puts the previous log back on every way out, an exception included, so a copy made while
        // another is under way hands the log back to it.
        struct Restore {
            detail::RefLog* outer;
            ~Restore() { detail::refLog = outer; }
        } restore{outer};
        for (const GameObject* original : order_) {
            GameObject& copy = *objects_.at(original);
            for (auto& c : original->components()) {
                if (c->destroyed() || c->destroyPending()) continue;
                // A component that is left out gets no entry in components_, and the rest of the
                // object is still copied.
                if (auto made = copyOf(*c, *original)) {
                    components_[c.get()] = made;
                    copy.addComponentInstance(made);
                }
            }
        }
    }

    // Points the noted Refs that lead into the original at the copy.
    void retarget() {
        // The loop walks a local map, so a note() or forget() arriving from one of the calls
        // changes refs_ and not the map being iterated.
        auto refs = std::move(refs_);
        refs_.clear();
        for (auto& [ref, fn] : refs) fn(ref, *this);
    }

  private:
    std::shared_ptr<Component> copyOf(const Component& c, const GameObject& where) {
        if (dynamic_cast<const View*>(&c)) {
            log::error("instantiate " + where.path() + ": the view " + c.typeName() +
                       " stays with its own load and is not copied");
            return nullptr;
        }
        // typeid looks through the reference to the object's dynamic type, so the copier is that
        // of the concrete class, not of Component.
        copying::Copier copier = copying::copierFor(typeid(c));
        if (!copier) {
            log::error("instantiate " + where.path() + ": " + c.typeName() + " has no copier; left out");
            return nullptr;
        }
        try {
            return copier(c);
        } catch (const std::exception& e) {
            log::error("instantiate " + where.path() + ": copying " + c.typeName() + " failed: " + e.what());
        }
        return nullptr;
    }

    std::unordered_map<const GameObject*, GameObject::Ptr> objects_;
    std::vector<const GameObject*> order_;
    std::unordered_map<const Component*, std::shared_ptr<Component>> components_;
    std::unordered_map<void*, detail::Retarget> refs_;
};

}  // namespace

GameObject::Ptr instantiate(const GameObject* original, GameObject* parent) {
    if (!original || original->destroyed()) return nullptr;
    Copy copy;
    auto root = copy.objects(*original, nullptr);
    copy.components();
    copy.retarget();
    // Attached only now, so that a `parent` inside the original's own subtree does not make the
    // copy part of what is being copied.
    if (parent) root->setParent(parent);
    root->setActive(original->activeSelf());
    return root;
}

}  // namespace engine
