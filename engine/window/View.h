#pragma once
// A view: the component on the root of a template that it builds, with fields bound to the
// template's children by the child paths it declares.
//
//   class ScoreBox : public engine::View {
//     public:
//       ScoreBox() : View("Windows/Main/Component/ScoreBox") {
//           bindChild("bg/value", value);  // an object "bg/value" with a Text
//           bindChild("bg", background);   // the object itself
//       }
//     protected:
//       void onLoad() override { value->setText("0"); }
//     private:
//       engine::Ref<engine::ui::Text> value;
//       engine::Ref<engine::GameObject> background;
//   };
//   auto box = engine::View::create<ScoreBox>(parentObject);  // a sub-component
//
// Windows (engine/window/Window.h) are views that the window manager loads by id. Loading
// a view builds its template, binds every declared child and then runs onLoad; a declared
// child that the template lacks (or that lacks the bound component) fails the load, and
// nothing of the template stays behind.
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/TypeName.h"

namespace engine {

class View : public Component {
  public:
    explicit View(std::string templatePath) : templatePath_(std::move(templatePath)) {}

    const std::string& templatePath() const { return templatePath_; }
    // The template's root; null once the view is destroyed.
    GameObject* root() const { return destroyed() ? nullptr : gameObject(); }
    // The template gave the root a UI rectangle.
    bool rootHasRect() const { return rootHasRect_; }

    // A sub-component with its own template: builds T's template under `parent` (a scene
    // root when null), puts the T on its root, binds and runs onLoad. Null when the
    // template cannot be built or lacks a declared child (logged).
    template <class T, class... Args>
    static std::shared_ptr<T> create(GameObject* parent, Args&&... args) {
        static_assert(std::is_base_of_v<View, T>);
        auto view = std::make_shared<T>(std::forward<Args>(args)...);
        std::string error;
        if (!build(view, parent, "view " + view->templatePath(), error)) {
            log::error(error);
            return nullptr;
        }
        runLoad(*view);
        return view;
    }

    std::string typeName() const override { return "View(" + templatePath_ + ")"; }

  protected:
    // Binds `field` to the child at `path` (slash-separated, from the root; "" is the root)
    // carrying a C, when the view loads.
    template <class C>
    void bindChild(const std::string& path, Ref<C>& field) {
        static_assert(std::is_base_of_v<Component, C>);
        Ref<C>* target = &field;
        bindings_.push_back({path, [target](GameObject& child, std::string& error) {
                                 auto c = child.getComponent<C>();
                                 if (!c) {
                                     error = "has no " + readableTypeName(typeid(C));
                                     return false;
                                 }
                                 *target = Ref<C>(c);
                                 return true;
                             }});
    }
    void bindChild(const std::string& path, Ref<GameObject>& field);

    // Runs once per load, after the template is built and the fields are bound.
    virtual void onLoad() {}

    // Builds the view's template under `parent`, binds the declared children and attaches
    // the view to the root. False with `error` (beginning with `who`) when it fails; then
    // the built tree is gone again and the view is attached to nothing.
    static bool build(const std::shared_ptr<View>& view, GameObject* parent, const std::string& who,
                      std::string& error);
    // Runs onLoad; when it throws, the view's tree is destroyed and the exception passes on.
    static void runLoad(View& view);

  private:
    friend class WindowManager;
    // Used by the window manager before the first load when the registration names the path.
    void setTemplatePath(std::string path) { templatePath_ = std::move(path); }

    struct Binding {
        std::string path;
        std::function<bool(GameObject& child, std::string& error)> set;
    };
    std::string templatePath_;
    std::vector<Binding> bindings_;
    bool rootHasRect_ = false;
};

}  // namespace engine
