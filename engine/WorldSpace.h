#pragma once
// Positions of scene objects in world space: an object's local position, rotation and
// scale are applied inside its parent's, up to the root. Rotations are Euler angles in
// degrees, applied about z, then x, then y. UI objects are placed by their rectangles
// instead (engine/ui/ScreenSpace.h).
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace engine {

Vec3 worldPosition(const GameObject& object);
// Moves the object so that its world position is `position`, changing only its local
// position. False, with nothing changed, when an ancestor's scale is zero on some axis.
bool setWorldPosition(GameObject& object, Vec3 position);

}  // namespace engine
