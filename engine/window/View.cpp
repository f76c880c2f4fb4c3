/*
 * Builds a view's template, fills the view's bound fields and attaches the view to the new root.
 * build runs the recorded bindings in the order they were declared; runLoad is a separate step, to
 * be called only after build returned true.
 */
#include "engine/window/View.h"

#include "engine/window/Template.h"

namespace engine {

void View::bindChild(const std::string& path, Ref<GameObject>& field) {
    // The binding keeps the field's address, so the field must live as long as the view, as its
    // own member does.
    Ref<GameObject>* target = &field;
    bindings_.push_back({path, [target](GameObject& child, std::string&) {
                             *target = Ref<GameObject>(child.weak());
                             return true;
                         }});
}

bool View::build(const std::shared_ptr<View>& view, GameObject* parent, const std::string& who,
                 std::string& error) {
    std::string why;
    Template::Instance made = Template::instantiate(view->templatePath_, why);
    if (!made.root) {
        error = who + ": " + why;
        return false;
    }
    GameObject& root = *made.root;
    for (const Binding& b : view->bindings_) {
        GameObject* child = b.path.empty() ? &root : root.find(b.path);
        if (!child) {
            error = who + ": the template " + view->templatePath_ + " has no child " + b.path;
        } else if (!b.set(*child, why)) {
            error = who + ": the child " + b.path + " of " + view->templatePath_ + " " + why;
            // Sends a failed binding through the same teardown as a missing child.
            child = nullptr;
        }
        if (!child) {
            GameObject::destroyImmediate(&root);
            return false;
        }
    }
    view->rootHasRect_ = made.rootHasRect;
    // Reached only with every child bound, so a failed build never touches `parent`.
    if (parent) root.setParent(parent);
    root.addComponentInstance(view);
    return true;
}

void View::runLoad(View& view) {
    try {
        view.onLoad();
    } catch (...) {
        if (GameObject* root = view.root()) GameObject::destroy(root);
        throw;
    }
}

}  // namespace engine
