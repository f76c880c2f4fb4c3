/*
 * Builds tweens that drive a GameObject's transform. The scale, move, anchor and rotate functions
 * hand fieldTween() a lambda that returns a reference to their field, and that one lambda serves
 * for both reading and writing. localPath() makes its getter and setter itself and starts a
 * PathTweener instead. With a null object they log an error and return a default Tween.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/Log.h"
#include "engine/tween/PathTweener.h"

namespace engine::tween {

namespace {

// A getter and a setter on one field of the object's transform, in a tween owned by the
// object. Both hold the object weakly: a callback earlier in the same frame may have
// destroyed it at once.
template <class T, class Field>
Tween fieldTween(GameObject* object, T end, double seconds, const char* what, Field field) {
    if (!object) {
        log::error(std::string("tween ") + what + " on a missing object");
        return Tween();
    }
    std::weak_ptr<GameObject> weak = object->weak();
    // lock() keeps the object from being freed during the read, and alive() is tested as well
    // because an object can be destroyed while something still holds it. If either fails, the
    // getter gives T{}.
    auto getter = [weak, field]() -> T {
        auto o = weak.lock();
        return o && o->alive() ? field(o->transform()) : T{};
    };
    // Once the object is gone the value is dropped without an error.
    auto setter = [weak, field](const T& v) {
        auto o = weak.lock();
        if (o && o->alive()) field(o->transform()) = v;
    };
    return to<T>(Owner(weak), getter, setter, end, seconds);
}

}  // namespace

Tween scale(GameObject* object, Vec3 end, double seconds) {
    // The explicit Vec3& matters: without it the lambda would return a copy, and the setter would
    // assign to that temporary while the transform stayed unchanged.
    return fieldTween(object, end, seconds, "scale", [](Transform& t) -> Vec3& { return t.localScale; });
}

Tween scale(GameObject* object, float uniformEnd, double seconds) {
    return scale(object, Vec3{uniformEnd, uniformEnd, uniformEnd}, seconds);
}

Tween localMove(GameObject* object, Vec3 end, double seconds) {
    return fieldTween(object, end, seconds, "localMove",
                      [](Transform& t) -> Vec3& { return t.localPosition; });
}

Tween localMoveX(GameObject* object, float end, double seconds) {
    // T is deduced as float from `end`, so this tween reads and writes x alone, and tweens on y
    // and z can run beside it.
    return fieldTween(object, end, seconds, "localMoveX",
                      [](Transform& t) -> float& { return t.localPosition.x; });
}

Tween localMoveY(GameObject* object, float end, double seconds) {
    return fieldTween(object, end, seconds, "localMoveY",
                      [](Transform& t) -> float& { return t.localPosition.y; });
}

Tween localMoveZ(GameObject* object, float end, double seconds) {
    return fieldTween(object, end, seconds, "localMoveZ",
                      [](Transform& t) -> float& { return t.localPosition.z; });
}

Tween anchorPos(GameObject* object, Vec2 end, double seconds) {
    return fieldTween(object, end, seconds, "anchorPos",
                      [](Transform& t) -> Vec2& { return t.anchoredPosition; });
}

Tween anchorPosX(GameObject* object, float end, double seconds) {
    return fieldTween(object, end, seconds, "anchorPosX",
                      [](Transform& t) -> float& { return t.anchoredPosition.x; });
}

Tween anchorPosY(GameObject* object, float end, double seconds) {
    return fieldTween(object, end, seconds, "anchorPosY",
                      [](Transform& t) -> float& { return t.anchoredPosition.y; });
}

Tween localRotate(GameObject* object, Vec3 eulerEnd, double seconds) {
    // The angles travel as a plain Vec3 and are not wrapped here: an end of 370 is passed on as
    // 370, not as 10.
    return fieldTween(object, eulerEnd, seconds, "localRotate",
                      [](Transform& t) -> Vec3& { return t.localEulerAngles; });
}

// The waypoints leave out the starting point, since PathTweener puts the getter's value in front
// of them. One waypoint therefore makes a path of two points, and an empty list makes a path that
// stays where the object is.
Tween localPath(GameObject* object, std::vector<Vec3> waypoints, double seconds, PathType type,
                int resolution) {
    if (!object) {
        log::error("tween localPath on a missing object");
        return Tween();
    }
    std::weak_ptr<GameObject> weak = object->weak();
    auto getter = [weak]() -> Vec3 {
        auto o = weak.lock();
        return o && o->alive() ? o->transform().localPosition : Vec3{};
    };
    auto setter = [weak](const Vec3& v) {
        auto o = weak.lock();
        if (o && o->alive()) o->transform().localPosition = v;
    };
    // Out-of-range settings are corrected further down: PathTweener turns a negative duration into
    // 0, and Path raises a resolution below 1 to 1.
    auto node = std::make_shared<detail::PathTweener>(getter, setter, std::move(waypoints), seconds, type,
                                                      resolution);
    return detail::start(node, Owner(weak));
}

}  // namespace engine::tween
