#pragma once
// A path through points, walked at constant speed: `at(f)` is the point a fraction f of
// the path's length along it. A Catmull-Rom path passes smoothly through every point; each
// curved segment is measured by `resolution` straight pieces.
#include <vector>

#include "engine/Math.h"

namespace engine::tween {

enum class PathType { Linear, CatmullRom };

class Path {
  public:
    Path() = default;
    Path(std::vector<Vec3> points, PathType type, int resolution = 10);

    Vec3 at(float fraction) const;
    float length() const { return lengths_.empty() ? 0 : lengths_.back(); }
    const std::vector<Vec3>& points() const { return points_; }

  private:
    std::vector<Vec3> points_;    // the waypoints
    std::vector<Vec3> samples_;   // the polyline walked
    std::vector<float> lengths_;  // length from the start to each sample
};

}  // namespace engine::tween
