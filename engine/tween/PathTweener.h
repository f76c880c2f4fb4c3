#pragma once
// A node that moves a point along a path from where it is when the tween starts through
// the given waypoints. Easing acts on the distance travelled.
#include <functional>
#include <optional>
#include <vector>

#include "engine/tween/Node.h"
#include "engine/tween/Path.h"

namespace engine::tween::detail {

class PathTweener : public Node {
  public:
    PathTweener(std::function<Vec3()> getter, std::function<void(const Vec3&)> setter,
                std::vector<Vec3> waypoints, double duration, PathType type, int resolution);

    double cycleDuration() const override { return duration_; }
    void release() override;

  protected:
    void render(double from, double to, bool includeFrom) override;

  private:
    std::function<Vec3()> getter_;
    std::function<void(const Vec3&)> setter_;
    std::vector<Vec3> waypoints_;
    double duration_;
    PathType type_;
    int resolution_;
    std::optional<Path> path_;
};

}  // namespace engine::tween::detail
