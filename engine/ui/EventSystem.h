#pragma once
// Pointer routing: screen points in, pointer notifications out to components.
//
// Hit test: among the enabled graphics with raycastTarget set, on active objects, whose
// nearest canvas carries an enabled RaycastReceiver, those whose rectangle holds the
// point; the topmost is the one whose canvas draws at the highest order, and within one
// order the one drawn last (later in the tree). Only the topmost counts, whether or not
// anything on it handles the pointer. A graphic under a RectMask is hit only inside the
// mask's rectangle.
//
// Delivery, for one pointer:
// - down: the nearest object at or above the hit with an active PointerDownHandler takes
//   the press (failing that, the nearest with a PointerClickHandler); its down handlers run.
// - up: the pressed object's up handlers run wherever the pointer is; then, when the
//   nearest click handler above the object hit at the release point is the pressed object
//   itself, its click handlers run. Then the pointer is lifted.
// - exit: each object the pointer was over (the hit and its ancestors) that it is no
//   longer over gets its exit handlers, deepest first: when a move leaves it, and all of
//   them when the pointer is lifted.
// Handlers run on the main thread under Engine::guarded; only components that are active
// and enabled receive anything, and an object destroyed meanwhile receives nothing.
// - drag: a move that takes the pointer kDragThreshold pixels or more from where it went down
//   begins a drag of the nearest object at or above the press hit with a drag handler (when
//   there is one): its begin-drag handlers run, then drag handlers on every move, end-drag
//   handlers at the release, before the up handlers; a press that became a drag clicks nothing.
// - scroll: the wheel goes to the nearest scroll handler at or above the hit under the pointer.
// A down while the pointer is already down first releases the earlier press at that point.
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"

namespace engine::ui {

class Graphic;

// Every hit under a screen point, topmost first.
std::vector<Graphic*> raycastAll(Vec2 screenPoint);
// The object of the topmost hit, or null.
GameObject* raycast(Vec2 screenPoint);

// How far a press moves before it becomes a drag, in screen pixels.
inline constexpr float kDragThreshold = 10;

// Input entry points, in screen pixels (origin at the lower-left corner, y up).
void pointerDown(float x, float y);
void pointerUp(float x, float y);
void pointerMove(float x, float y);
// Wheel notches at a point (y up: away from the user).
void pointerScroll(float x, float y, Vec2 notches);
// The object being dragged, or null.
GameObject* draggedObject();

// The object holding the current press, or null.
GameObject* pressedObject();
bool pointerIsDown();

}  // namespace engine::ui
