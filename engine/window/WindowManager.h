#pragma once
// The window framework: window classes registered under integer ids, loaded from their
// templates, shown on a layer, closed, unloaded and looked up by id.
//
//   auto& wm = engine::WindowManager::instance();
//   wm.add<AlertView>(90005, "Game_Public_AlertView", "Windows/SlotPublic/AlertWindowView");
//   wm.load(90005);                          // template built, children bound, onLoad run
//   wm.show(90005, engine::WindowLayer::Bottom);
//   wm.close(90005);                         // hidden; still loaded
//   wm.unload(90005);                        // onUnload, then its objects are destroyed
//
// The layers are three scene roots ("Bottom", "Center", "Top") stretched over the screen;
// a shown window's root is a child of its layer. Drawing order is the business of the
// windows' canvases, not of the layers. Engine::reset() starts the framework over: no
// window is registered or loaded afterwards.
// Main thread only.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "engine/window/Window.h"

namespace engine {

class WindowManager {
  public:
    using Factory = std::function<std::shared_ptr<Window>()>;

    static WindowManager& instance();

    // Registers a window class under `id`; `name` names it in logs; a non-empty
    // `templatePath` is the template of every view the factory makes (otherwise the view's
    // own). An id that is already registered keeps its first class (logged); false then.
    bool add(int id, std::string name, std::string templatePath, Factory factory);
    bool add(int id, std::string name, Factory factory) {
        return add(id, std::move(name), "", std::move(factory));
    }
    template <class V>
    bool add(int id, std::string name, std::string templatePath = "") {
        return add(id, std::move(name), std::move(templatePath), [] { return std::make_shared<V>(); });
    }
    bool registered(int id) const { return classes_.count(id) > 0; }

    // Loads the window when it is not loaded: builds a new view, its template and bindings,
    // then runs its onLoad. Gives the loaded window, or null when the id is not registered
    // or the load failed (logged, naming the window and the reason: a missing template,
    // a declared child path that the template lacks).
    std::shared_ptr<Window> load(int id);
    // Shows a loaded window on `layer`; `data` is kept as the window's show data, the reset
    // flag is kept on the window, and the id is appended to the history when asked.
    // False when the window is not loaded.
    bool show(int id, WindowLayer layer, Json data = nullptr, bool resetMask = false,
              bool addToHistory = true);
    // Hides a loaded window; it stays loaded.
    void close(int id);
    // Ends the window's life (it is no longer alive()), runs its onUnload, hides it and
    // destroys its objects (at the end of the frame); the id is free to load again at once.
    void unload(int id);

    // The loaded window, or null.
    std::shared_ptr<Window> get(int id) const;
    bool isShown(int id) const;
    // The ids of the shows that asked to be recorded, oldest first.
    const std::vector<int>& history() const { return history_; }
    // The scene root of a layer, made when first needed.
    GameObject* layer(WindowLayer layer);

  private:
    WindowManager();
    void clear();

    struct Class {
        std::string name;
        std::string templatePath;
        Factory factory;
    };
    std::map<int, Class> classes_;
    std::map<int, std::shared_ptr<Window>> loaded_;
    std::vector<int> history_;
    std::weak_ptr<GameObject> layers_[3];
};

}  // namespace engine
