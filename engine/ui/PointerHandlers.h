#pragma once
// The pointer notifications a component can receive. A component takes part by deriving
// from the interfaces it wants beside engine::Component; the routing (EventSystem.h)
// finds them on the objects the pointer presses, releases over and leaves.
#include "engine/Math.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

struct PointerEvent {
    Vec2 position;        // where the pointer is now, screen pixels
    Vec2 pressPosition;   // where it went down
    GameObject* target;   // the object hit under the pointer now, or null
    GameObject* pressed;  // the object that took the press, or null
};

class PointerDownHandler {
  public:
    virtual ~PointerDownHandler() = default;
    virtual void onPointerDown(const PointerEvent& event) = 0;
};

class PointerUpHandler {
  public:
    virtual ~PointerUpHandler() = default;
    virtual void onPointerUp(const PointerEvent& event) = 0;
};

class PointerClickHandler {
  public:
    virtual ~PointerClickHandler() = default;
    virtual void onPointerClick(const PointerEvent& event) = 0;
};

class PointerExitHandler {
  public:
    virtual ~PointerExitHandler() = default;
    virtual void onPointerExit(const PointerEvent& event) = 0;
};

}  // namespace engine::ui
