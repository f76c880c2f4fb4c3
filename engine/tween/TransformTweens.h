#pragma once
// Tweens of an object's transform. Each is owned by the object: it stops, without
// completing, once the object is destroyed. A null object gives an empty tween (logged).
// Rotations interpolate the Euler angles as given (no wrapping to the shortest turn).
#include <vector>

#include "engine/GameObject.h"
#include "engine/tween/Path.h"
#include "engine/tween/Tween.h"

namespace engine::tween {

Tween scale(GameObject* object, Vec3 end, double seconds);
Tween scale(GameObject* object, float uniformEnd, double seconds);

Tween localMove(GameObject* object, Vec3 end, double seconds);
Tween localMoveX(GameObject* object, float end, double seconds);
Tween localMoveY(GameObject* object, float end, double seconds);
Tween localMoveZ(GameObject* object, float end, double seconds);

// The UI rectangle's anchored position.
Tween anchorPos(GameObject* object, Vec2 end, double seconds);
Tween anchorPosX(GameObject* object, float end, double seconds);
Tween anchorPosY(GameObject* object, float end, double seconds);

Tween localRotate(GameObject* object, Vec3 eulerEnd, double seconds);

// Moves the local position from where it is at the start through `waypoints`.
Tween localPath(GameObject* object, std::vector<Vec3> waypoints, double seconds,
                PathType type = PathType::CatmullRom, int resolution = 10);

}  // namespace engine::tween
