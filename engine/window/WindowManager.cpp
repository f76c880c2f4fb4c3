/*
 * Keeps the registry of window classes and the loaded windows, both keyed by id, and moves a
 * window through load, show, close and unload. An id must be registered before it can be loaded
 * and loaded before it can be shown; show never loads by itself. Lookups go through get, which
 * treats a window that is no longer alive as not loaded. An engine reset empties the registry, the
 * loaded windows, the history and the layer references together.
 */
#include "engine/window/WindowManager.h"

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {
namespace {

const char* layerName(WindowLayer layer) {
    switch (layer) {
        case WindowLayer::Bottom:
            return "Bottom";
        case WindowLayer::Center:
            return "Center";
        case WindowLayer::Top:
            return "Top";
    }
    return "Bottom";
}

}  // namespace

WindowManager& WindowManager::instance() {
    static WindowManager manager;
    return manager;
}

WindowManager::WindowManager() {
    // The scene that held the windows is gone after a reset.
    Engine::instance().onReset([this] { clear(); });
}

void WindowManager::clear() {
    classes_.clear();
    loaded_.clear();
    history_.clear();
    for (auto& l : layers_) l.reset();
}

bool WindowManager::add(int id, std::string name, std::string templatePath, Factory factory) {
    // The check comes before anything is moved or stored, so a duplicate id leaves the first
    // registration untouched.
    if (classes_.count(id)) {
        log::error("window " + std::to_string(id) + " is already registered as " + classes_[id].name);
        return false;
    }
    classes_.emplace(id, Class{std::move(name), std::move(templatePath), std::move(factory)});
    return true;
}

std::shared_ptr<Window> WindowManager::get(int id) const {
    auto it = loaded_.find(id);
    if (it == loaded_.end() || !it->second->alive()) return nullptr;
    return it->second;
}

bool WindowManager::isShown(int id) const {
    auto w = get(id);
    return w && w->root() && w->root()->activeSelf();
}

std::shared_ptr<Window> WindowManager::load(int id) {
    if (auto w = get(id)) return w;
    loaded_.erase(id);  // a window whose objects were destroyed behind the manager's back
    auto cls = classes_.find(id);
    if (cls == classes_.end()) {
        log::error("window " + std::to_string(id) + " is not registered");
        return nullptr;
    }
    const std::string who = "window " + cls->second.name + " (" + std::to_string(id) + ")";
    std::shared_ptr<Window> view = cls->second.factory ? cls->second.factory() : nullptr;
    if (!view) {
        log::error(who + ": its class made no view");
        return nullptr;
    }
    view->id_ = id;
    view->name_ = cls->second.name;
    if (!cls->second.templatePath.empty()) view->setTemplatePath(cls->second.templatePath);
    std::string error;
    if (!View::build(view, nullptr, who, error)) {
        log::error("failed to load " + error);
        return nullptr;
    }
    // Stored before onLoad runs, so a get or load of the same id from inside onLoad finds this
    // view instead of building a second one.
    loaded_[id] = view;
    try {
        View::runLoad(*view);
    } catch (...) {
        // If onLoad throws, the view's life ends and its id is freed before the exception goes on
        // to the caller, so a later load starts with a new view.
        view->endLife();
        loaded_.erase(id);
        throw;
    }
    return view;
}

bool WindowManager::show(int id, WindowLayer where, Json data, bool resetMask, bool addToHistory) {
    auto w = get(id);
    if (!w) {
        log::error("window " + std::to_string(id) + " is not loaded; it cannot be shown");
        return false;
    }
    w->showData_ = std::move(data);
    w->resetMask_ = resetMask;
    if (addToHistory) history_.push_back(id);
    GameObject* root = w->root();
    GameObject* l = layer(where);
    if (root->parent() != l) root->setParent(l);
    root->setActive(true);
    return true;
}

void WindowManager::close(int id) {
    if (auto w = get(id)) w->root()->setActive(false);
}

void WindowManager::unload(int id) {
    auto w = get(id);
    if (!w) return;
    // The entry goes first, so onUnload already sees the id as not loaded and may load it again;
    // the local pointer keeps the old view in existence until this method returns.
    loaded_.erase(id);
    w->endLife();
    // A destructor does the hiding and destroying so that both happen after onUnload, even when
    // onUnload throws.
    struct DestroyAfter {
        GameObject* root;
        ~DestroyAfter() {
            root->setActive(false);
            GameObject::destroy(root);
        }
    } destroyAfter{w->root()};
    w->onUnload();
}

GameObject* WindowManager::layer(WindowLayer where) {
    // The slot holds only a weak reference, so it does not keep a layer alive; one that is gone,
    // destroyed or about to be is replaced by a new root.
    auto& slot = layers_[int(where)];
    auto l = slot.lock();
    if (!l || l->destroyed() || l->destroyPending()) {
        l = GameObject::create(layerName(where));
        Transform& t = l->transform();
        t.anchorMin = {0, 0};
        t.anchorMax = {1, 1};
        t.sizeDelta = {0, 0};
        slot = l;
    }
    return l.get();
}

}  // namespace engine
