#pragma once
// A canvas groups the UI graphics under it and gives them a sort order. A canvas on an
// object under another canvas nests in it and draws with its parent's order unless it
// overrides sorting. Higher orders draw later, on top, and are hit first.
#include <string>

#include "engine/GameObject.h"

namespace engine {
class ComponentRegistry;
}

namespace engine::ui {

class Canvas : public Component {
  public:
    int sortingOrder = 0;
    bool overrideSorting = false;

    // The canvas that this one nests in: the nearest enabled canvas on an active ancestor.
    Canvas* parentCanvas() const;
    bool isRootCanvas() const { return parentCanvas() == nullptr; }
    // The order it draws at: its own for a root canvas or one that overrides sorting,
    // else its parent canvas's.
    int renderOrder() const;

    // The nearest enabled canvas on `object` or an active ancestor of it; null when none.
    static Canvas* nearest(const GameObject* object);

    std::string typeName() const override { return "Canvas"; }
    // Registers the type with its template fields.
    static void registerType(ComponentRegistry& registry);
};

}  // namespace engine::ui
