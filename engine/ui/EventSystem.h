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

// Input entry points, in screen pixels (origin at the lower-left corner, y up).
void pointerDown(float x, float y);
void pointerUp(float x, float y);
void pointerMove(float x, float y);

// The object holding the current press, or null.
GameObject* pressedObject();
bool pointerIsDown();

}  // namespace engine::ui
