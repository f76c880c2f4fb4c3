/*
 * Keeps the object tree and calls component hooks as objects are activated, moved and destroyed.
 * An object counts as active only if it and all its ancestors are, so setActive and setParent
 * compare that state before and after a change and let propagateActivation call hooks only when it
 * flipped. Flags on each component record which hooks have run: awake comes once, onEnable and
 * onDisable alternate, and start is left to the engine's queue. Hooks may change the tree, so the
 * code iterates over copies and holds a shared pointer to what it works on.
 */
#include "engine/GameObject.h"

#include <algorithm>

#include "engine/Engine.h"

namespace engine {

// ---- Component ----

Transform& Component::transform() const {
    // Needs an attached component: owner_ is null before attach and after the component was
    // destroyed on its own.
    return owner_->transform();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && owner_ && owner_->activeInHierarchy();
}

std::string Component::typeName() const {
    // The class is polymorphic, so typeid gives the derived type; the text of the name depends on
    // the compiler.
    return typeid(*this).name();
}

void Component::atDestroy(std::weak_ptr<std::function<void()>> action) {
    if (destroyed_) {
        if (auto fn = action.lock()) (*fn)();
        return;
    }
    // Drops actions whose holders have let go, so the list does not keep growing on a long-lived
    // component.
    std::erase_if(atDestroy_, [](const auto& a) { return a.expired(); });
    atDestroy_.push_back(std::move(action));
}

void Component::markDestroyed() {
    destroyed_ = true;
    // With destroyed_ set and the list moved out first, an action that calls atDestroy on this
    // component runs its argument at once instead of changing the list during the loop.
    auto actions = std::move(atDestroy_);
    atDestroy_.clear();
    for (auto& a : actions)
        if (auto fn = a.lock()) Engine::guarded(typeName() + " end", *fn);
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Under an inactive object only the flag changes; propagateActivation reads it when the object
    // becomes active.
    if (!owner_ || destroyed_ || !owner_->activeInHierarchy()) return;
    auto self = shared_from_this();
    if (enabled) {
        // Happens when another component's awake enables this one during propagateActivation,
        // before its own turn. The flags set here then keep the outer loop from calling the hooks
        // twice.
        if (!awoken_) {
            awoken_ = true;
            Engine::guarded(typeName() + ".awake", [&] { awake(); });
        }
        if (!enableCalled_) {
            enableCalled_ = true;
            Engine::guarded(typeName() + ".onEnable", [&] { onEnable(); });
        }
        if (!started_) Engine::instance().queueStart(self);
    } else if (enableCalled_) {
        enableCalled_ = false;
        Engine::guarded(typeName() + ".onDisable", [&] { onDisable(); });
    }
}

// ---- GameObject ----

GameObject::Ptr GameObject::create(std::string name, GameObject* parent) {
    // The constructor is private, so std::make_shared cannot be used here.
    Ptr obj(new GameObject(std::move(name)));
    if (parent) {
        obj->parent_ = parent;
        parent->children_.push_back(obj);
    } else {
        Engine::instance().addRoot(obj);
    }
    return obj;
}

GameObject::~GameObject() {
    // A child can outlive its parent if someone else holds a pointer to it.
    for (auto& ch : children_) ch->parent_ = nullptr;
    // A component held elsewhere (a listener's receiver, say) must not point at freed memory.
    for (auto& c : components_) c->owner_ = nullptr;
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->active_ || o->destroyed_) return false;
    return true;
}

void GameObject::setActive(bool active) {
    if (active_ == active) return;
    bool before = activeInHierarchy();
    active_ = active;
    bool after = activeInHierarchy();
    // Switching a child on under an inactive parent gives false before and after, so no hook runs
    // until the parent is activated.
    if (before != after) propagateActivation(after);
}

void GameObject::propagateActivation(bool nowActive) {
    auto keep = shared_from_this();
    auto comps = components_;
    for (auto& c : comps) {
        if (c->destroyed_) continue;
        if (nowActive) {
            // awake does not depend on enabled_: a disabled component is woken too, but gets no
            // onEnable.
            if (!c->awoken_) {
                c->awoken_ = true;
                Engine::guarded(c->typeName() + ".awake", [&] { c->awake(); });
            }
            // The hierarchy is tested again because awake may have switched the object off.
            if (c->enabled_ && !c->enableCalled_ && activeInHierarchy()) {
                c->enableCalled_ = true;
                Engine::guarded(c->typeName() + ".onEnable", [&] { c->onEnable(); });
                if (!c->started_) Engine::instance().queueStart(c);
            }
        } else if (c->enableCalled_) {
            c->enableCalled_ = false;
            Engine::guarded(c->typeName() + ".onDisable", [&] { c->onDisable(); });
        }
    }
    auto kids = children_;
    // A child that is itself inactive did not change state, and one that a hook moved elsewhere is
    // no longer this object's concern.
    for (auto& ch : kids)
        if (ch->active_ && ch->parent_ == this) ch->propagateActivation(nowActive);
}

void GameObject::attach(std::shared_ptr<Component> c) {
    c->owner_ = this;
    components_.push_back(c);
    // Under an inactive object no hook runs yet; propagateActivation makes up for awake and
    // onEnable later.
    if (!activeInHierarchy()) return;
    c->awoken_ = true;
    Engine::guarded(c->typeName() + ".awake", [&] { c->awake(); });
    if (c->enabled_ && !c->destroyed_ && activeInHierarchy()) {
        c->enableCalled_ = true;
        Engine::guarded(c->typeName() + ".onEnable", [&] { c->onEnable(); });
        Engine::instance().queueStart(c);
    }
}

Rect GameObject::rect() const {
    Rect parentRect{0, 0, float(Engine::instance().screenWidth()), float(Engine::instance().screenHeight())};
    if (parent_) {
        Rect p = parent_->rect();
        // Only the parent's size counts, not its position, since the result is relative to the
        // parent's lower-left corner. Nothing is cached: each call climbs to the root.
        parentRect = {0, 0, p.width, p.height};
    }
    const Transform& t = transform_;
    float minX = parentRect.x + t.anchorMin.x * parentRect.width;
    float maxX = parentRect.x + t.anchorMax.x * parentRect.width;
    float minY = parentRect.y + t.anchorMin.y * parentRect.height;
    float maxY = parentRect.y + t.anchorMax.y * parentRect.height;
    // sizeDelta is added to the span between the anchors. In a parent 1080 wide, the defaults give
    // w = 100, px = 540 and x = 490; anchors 0 and 1 with sizeDelta.x = -40 give w = 1040 and x =
    // 20.
    float w = (maxX - minX) + t.sizeDelta.x;
    float h = (maxY - minY) + t.sizeDelta.y;
    float px = minX + (maxX - minX) * t.pivot.x + t.anchoredPosition.x;
    float py = minY + (maxY - minY) * t.pivot.y + t.anchoredPosition.y;
    return {px - t.pivot.x * w, py - t.pivot.y * h, w, h};
}

void GameObject::setParent(GameObject* parent) {
    // A null parent_ fits both a root and an object already detached from the scene, so roots_ is
    // searched to tell them apart; the detached one goes on and becomes a root again.
    if (parent == parent_ && (parent || std::count(Engine::instance().roots_.begin(),
                                                   Engine::instance().roots_.end(), shared_from_this()) > 0))
        return;
    for (GameObject* p = parent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    // detachFromParent erases the owning pointer, which may be the last one.
    auto keep = shared_from_this();
    bool before = activeInHierarchy();
    detachFromParent();
    if (parent) {
        parent_ = parent;
        parent->children_.push_back(keep);
    } else {
        Engine::instance().addRoot(keep);
    }
    bool after = activeInHierarchy();
    if (before != after) propagateActivation(after);
}

void GameObject::detachFromParent() {
    if (parent_) {
        auto& v = parent_->children_;
        v.erase(std::remove_if(v.begin(), v.end(), [&](const Ptr& p) { return p.get() == this; }), v.end());
        parent_ = nullptr;
    } else {
        Engine::instance().removeRoot(this);
    }
}

GameObject* GameObject::find(std::string_view path) const {
    const GameObject* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty parts are skipped, so "/a//b" equals "a/b", and an empty path returns this object.
        if (part.empty()) continue;
        const GameObject* next = nullptr;
        // The first live child with the name wins and the search never goes back: if two children
        // are called "a", "a/b" looks only in the first.
        for (auto& ch : cur->children_)
            if (ch->name_ == part && !ch->destroyed_) {
                next = ch.get();
                break;
            }
        if (!next) return nullptr;
        cur = next;
    }
    return const_cast<GameObject*>(cur);
}

std::string GameObject::path() const {
    // Gathered leaf to root, then written root to leaf, so the cost is the path's length.
    std::vector<const std::string*> names;
    size_t length = 0;
    for (const GameObject* o = this; o; o = o->parent_) {
        names.push_back(&o->name_);
        length += o->name_.size() + 1;
    }
    std::string p;
    p.reserve(length);
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        // The second test keeps the slash after a root with an empty name: "" and "a" give "/a".
        if (!p.empty() || it != names.rbegin()) p += '/';
        p += **it;
    }
    return p;
}

void GameObject::destroy(GameObject* object) {
    if (!object || object->destroyed_ || object->destroyPending_) return;
    // Keeps a second destroy() in the same frame from queueing the object again; the hooks wait
    // for flushDestroys.
    object->destroyPending_ = true;
    Engine::instance().queueDestroy(object->weak_from_this());
}

void GameObject::destroy(Component* component) {
    if (!component || component->destroyed_ || component->destroyPending_) return;
    component->destroyPending_ = true;
    Engine::instance().queueDestroy(component->weak_from_this());
}

// Disables this object's components, then finishes the children, then ends its own components. For
// a parent P with a child C the order is P.onDisable, C.onDisable, C.onDestroy, P.onDestroy.
void GameObject::runDestroyHooks() {
    if (destroyed_) return;
    auto keep = shared_from_this();
    destroyPending_ = true;
    auto comps = components_;
    for (auto& c : comps) {
        if (c->destroyed_) continue;
        if (c->enableCalled_) {
            c->enableCalled_ = false;
            Engine::guarded(c->typeName() + ".onDisable", [&] { c->onDisable(); });
        }
    }
    auto kids = children_;
    for (auto& ch : kids) ch->runDestroyHooks();
    for (auto& c : comps) {
        if (c->destroyed_) continue;
        if (c->awoken_) Engine::guarded(c->typeName() + ".onDestroy", [&] { c->onDestroy(); });
        c->markDestroyed();
    }
    // Set last, so this object does not yet count as destroyed while its hooks run.
    destroyed_ = true;
}

void GameObject::destroyImmediate(GameObject* object) {
    if (!object || object->destroyed_) return;
    auto keep = object->shared_from_this();
    object->runDestroyHooks();
    // Only the top object is unlinked; its descendants stay attached to it and are freed with it
    // unless held elsewhere.
    object->detachFromParent();
}

}  // namespace engine
