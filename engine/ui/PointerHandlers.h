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
    Vec2 position;                  // where the pointer is now, screen pixels
    Vec2 pressPosition;             // where it went down
    GameObject* target = nullptr;   // the object hit under the pointer now, or null
    GameObject* pressed = nullptr;  // the object that took the press, or null
    Vec2 delta;                     // moved since the last report (drags)
    Vec2 scrollDelta;               // wheel notches, y up (scrolls)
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

// Drags: a press that moves at least kDragThreshold pixels becomes a drag of the nearest
// object at or above the pressed point with a drag handler; the press then clicks nothing.
class BeginDragHandler {
  public:
    virtual ~BeginDragHandler() = default;
    virtual void onBeginDrag(const PointerEvent& event) = 0;
};

class DragHandler {
  public:
    virtual ~DragHandler() = default;
    virtual void onDrag(const PointerEvent& event) = 0;
};

class EndDragHandler {
  public:
    virtual ~EndDragHandler() = default;
    virtual void onEndDrag(const PointerEvent& event) = 0;
};

// The mouse wheel, delivered to the nearest handler at or above the object under the pointer.
class ScrollHandler {
  public:
    virtual ~ScrollHandler() = default;
    virtual void onScroll(const PointerEvent& event) = 0;
};

}  // namespace engine::ui
