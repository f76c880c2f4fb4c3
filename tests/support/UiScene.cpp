#include "UiScene.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RaycastReceiver.h"

using engine::GameObject;

namespace {
void stretch(GameObject* o) {
    auto& t = o->transform();
    t.anchorMin = {0, 0};
    t.anchorMax = {1, 1};
    t.sizeDelta = {0, 0};
}
}  // namespace

GameObject* UiScene::canvas(const std::string& name, int sortingOrder, bool receiver) {
    auto root = GameObject::create(name);
    stretch(root.get());
    root->addComponent<engine::ui::Canvas>()->sortingOrder = sortingOrder;
    if (receiver) root->addComponent<engine::ui::RaycastReceiver>();
    return root.get();
}

GameObject* UiScene::subCanvas(GameObject* parent, const std::string& name, int sortingOrder,
                               bool overrideSorting, bool receiver) {
    auto o = GameObject::create(name, parent);
    stretch(o.get());
    auto c = o->addComponent<engine::ui::Canvas>();
    c->sortingOrder = sortingOrder;
    c->overrideSorting = overrideSorting;
    if (receiver) o->addComponent<engine::ui::RaycastReceiver>();
    return o.get();
}

GameObject* UiScene::node(GameObject* parent, const std::string& name, engine::Vec2 center,
                          engine::Vec2 size) {
    auto o = GameObject::create(name, parent);
    o->transform().anchoredPosition = center;
    o->transform().sizeDelta = size;
    return o.get();
}

GameObject* UiScene::image(GameObject* parent, const std::string& name, engine::Vec2 center,
                           engine::Vec2 size) {
    GameObject* o = node(parent, name, center, size);
    o->addComponent<engine::ui::Image>();
    return o;
}
