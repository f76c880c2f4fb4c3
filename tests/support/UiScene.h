#pragma once
// Small UI scenes for tests: a root canvas over the whole screen and images placed in it.
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"

class UiScene {
  public:
    // A root object stretched over the screen with a canvas (and, unless told otherwise, a
    // raycast receiver).
    static engine::GameObject* canvas(const std::string& name, int sortingOrder = 0, bool receiver = true);
    // A nested canvas on a new child stretched over its parent.
    static engine::GameObject* subCanvas(engine::GameObject* parent, const std::string& name,
                                         int sortingOrder, bool overrideSorting, bool receiver = true);
    // A child with an image, centred at `center` (offset from the parent's centre) with `size`.
    static engine::GameObject* image(engine::GameObject* parent, const std::string& name,
                                     engine::Vec2 center = {}, engine::Vec2 size = {100, 100});
    // A child without a graphic, same placement.
    static engine::GameObject* node(engine::GameObject* parent, const std::string& name,
                                    engine::Vec2 center = {}, engine::Vec2 size = {100, 100});
};
