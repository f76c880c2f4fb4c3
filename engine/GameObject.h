#pragma once
// Scene graph: objects with names, active flags, a transform, components and children.
//
// Ownership: a root object is owned by the engine's scene, a child by its parent, a
// component by its object. Work that runs later (a tween, a delayed call, a request's
// completion, a listener) never holds an object or a component: it names one as its
// engine::Owner (engine/Owner.h), which is checked when the work is due. Destruction is
// deferred to the end of the frame: `destroy()` only marks; the engine runs the disable and
// destroy hooks and unlinks the object then. `alive()` is the one test of liveness.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/ComponentCopy.h"
#include "engine/Math.h"

namespace engine {

class GameObject;
class Component;

// Position, rotation and scale, plus the rectangle data used by UI objects.
// A UI rectangle is laid out inside its parent's rectangle by anchors and pivot.
struct Transform {
    Vec3 localPosition;
    Vec3 localEulerAngles;
    Vec3 localScale = Vec3::one();

    // Rect transform part.
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100, 100};
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;  // x, y: lower-left corner
};

class Component : public std::enable_shared_from_this<Component> {
  public:
    Component() = default;
    virtual ~Component() = default;
    Component& operator=(const Component&) = delete;

    // Null once the component has been destroyed on its own or its object has been freed.
    GameObject* gameObject() const { return owner_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    // True once the engine has run this component's destroy hook, or its object's.
    bool destroyed() const { return destroyed_; }
    // False once destroyed, or once its life has ended early (a window that was unloaded):
    // what an engine::Owner of this component checks.
    bool alive() const { return !destroyed_ && !lifeEnded_; }
    // True from GameObject::destroy(component) until the engine has destroyed it.
    bool destroyPending() const { return destroyPending_; }

    // Hooks, called by the engine on the main thread.
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void fixedUpdate() {}
    virtual void update() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

    // A readable name for logs; the registry name where a component is registered.
    virtual std::string typeName() const;

    // Runs `action` once, right after this component's destroy hook (also for one that never
    // woke), while the caller still holds the action; what ends with the component (a bus
    // subscription) ties itself here. Runs at once when the component is already destroyed.
    void atDestroy(std::weak_ptr<std::function<void()>> action);

  protected:
    // Ends the component's life for the work it owns before the engine destroys it: from
    // now on alive() is false, so its callbacks, tweens and listeners no longer run.
    void endLife() { lifeEnded_ = true; }
    // The start of a copy (see engine/ComponentCopy.h): attached to nothing, not woken, with
    // the original's enabled flag. Derived types copy their own members.
    Component(const Component& original)
        : std::enable_shared_from_this<Component>(), enabled_(original.enabled_) {}

  private:
    friend class GameObject;
    friend class Engine;
    // Marks the component destroyed and runs what was tied to its destruction.
    void markDestroyed();
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // onEnable ran without a matching onDisable
    bool destroyed_ = false;
    bool destroyPending_ = false;
    bool lifeEnded_ = false;
    std::vector<std::weak_ptr<std::function<void()>>> atDestroy_;
};

class GameObject : public std::enable_shared_from_this<GameObject> {
  public:
    using Ptr = std::shared_ptr<GameObject>;

    // A new object; a root of the scene when `parent` is null, else the parent's last child.
    static Ptr create(std::string name, GameObject* parent = nullptr);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void setActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    // The laid-out rectangle in the parent's space (the screen for a root).
    Rect rect() const;
    float rectWidth() const { return rect().width; }
    float rectHeight() const { return rect().height; }

    GameObject* parent() const { return parent_; }
    // Moves this object under `parent` (null: a root), as its last child.
    void setParent(GameObject* parent);
    const std::vector<Ptr>& children() const { return children_; }
    size_t childCount() const { return children_.size(); }
    GameObject* child(size_t index) const {
        return index < children_.size() ? children_[index].get() : nullptr;
    }
    // The descendant at a slash-separated path of child names ("a/b/c"); null when absent.
    GameObject* find(std::string_view path) const;
    // Slash path from the root ("Root/Panel/Button").
    std::string path() const;

    template <class T, class... Args>
    std::shared_ptr<T> addComponent(Args&&... args) {
        copying::ensureCopier<T>();
        auto c = std::make_shared<T>(std::forward<Args>(args)...);
        attach(c);
        return c;
    }
    void addComponentInstance(std::shared_ptr<Component> component) { attach(std::move(component)); }

    template <class T>
    std::shared_ptr<T> getComponent() const {
        for (auto& c : components_)
            if (!c->destroyPending_)
                if (auto t = std::dynamic_pointer_cast<T>(c)) return t;
        return nullptr;
    }
    template <class T>
    std::shared_ptr<T> getComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (auto t = o->getComponent<T>()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<std::shared_ptr<T>> getComponentsInChildren(bool includeInactive = true) const {
        std::vector<std::shared_ptr<T>> out;
        collect<T>(out, includeInactive);
        return out;
    }
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

    bool destroyed() const { return destroyed_; }
    bool destroyPending() const { return destroyPending_; }
    // False once the engine has destroyed the object.
    bool alive() const { return !destroyed_; }
    std::weak_ptr<GameObject> weak() { return weak_from_this(); }

    // Marks the object (with its subtree) or a component for destruction at the end of the frame.
    static void destroy(GameObject* object);
    static void destroy(Component* component);
    // Runs the destroy hooks and unlinks at once. For teardown; game code uses destroy().
    static void destroyImmediate(GameObject* object);

  private:
    friend class Engine;
    friend class Component;
    explicit GameObject(std::string name) : name_(std::move(name)) {}
    void attach(std::shared_ptr<Component> component);
    template <class T>
    void collect(std::vector<std::shared_ptr<T>>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto& c : components_)
            if (!c->destroyPending_)
                if (auto t = std::dynamic_pointer_cast<T>(c)) out.push_back(t);
        for (auto& ch : children_) ch->collect<T>(out, includeInactive);
    }
    void propagateActivation(bool nowActive);
    void runDestroyHooks();
    void detachFromParent();

    std::string name_;
    bool active_ = true;
    bool destroyed_ = false;
    bool destroyPending_ = false;
    Transform transform_;
    GameObject* parent_ = nullptr;
    std::vector<Ptr> children_;
    std::vector<std::shared_ptr<Component>> components_;
};

}  // namespace engine
