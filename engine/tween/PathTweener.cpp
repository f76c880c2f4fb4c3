/*
 * Builds its path in the first render rather than in the constructor, so the path begins at the
 * value the getter gives at that moment. Later renders reuse it, even after a rewind.
 */
#include "engine/tween/PathTweener.h"

namespace engine::tween::detail {

PathTweener::PathTweener(std::function<Vec3()> getter, std::function<void(const Vec3&)> setter,
                         std::vector<Vec3> waypoints, double duration, PathType type, int resolution)
    : getter_(std::move(getter)),
      setter_(std::move(setter)),
      waypoints_(std::move(waypoints)),
      duration_(duration < 0 ? 0 : duration),
      type_(type),
      resolution_(resolution) {}

void PathTweener::release() {
    Node::release();
    getter_ = nullptr;
    setter_ = nullptr;
}

void PathTweener::render(double, double to, bool) {
    if (!setter_) return;
    if (!path_) {
        std::vector<Vec3> points;
        points.push_back(getter_ ? getter_() : Vec3{});
        points.insert(points.end(), waypoints_.begin(), waypoints_.end());
        path_.emplace(std::move(points), type_, resolution_);
    }
    // A zero duration counts as t = 1 and puts the point at the path's end.
    float t = duration_ > 0 ? float(to / duration_) : 1.f;
    setter_(path_->at(evaluate(ease, t)));
}

}  // namespace engine::tween::detail
