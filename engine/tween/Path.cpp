/*
 * Flattens waypoints into a polyline once, in the constructor, and then finds positions on it by
 * distance. lengths_ runs parallel to samples_ and holds the distance walked up to that sample;
 * at() searches it and interpolates within the piece it finds. Without points both stay empty and
 * at() gives a default Vec3.
 */
#include "engine/tween/Path.h"

#include <algorithm>
#include <cmath>

namespace engine::tween {

namespace {
float distance(const Vec3& a, const Vec3& b) {
    Vec3 d = b - a;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

// Uniform Catmull-Rom between p1 and p2.
Vec3 catmullRom(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, float t) {
    float t2 = t * t, t3 = t2 * t;
    return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 +
            (p1 * 3 - p0 - p2 * 3 + p3) * t3) *
           0.5f;
}
}  // namespace

Path::Path(std::vector<Vec3> points, PathType type, int resolution) : points_(std::move(points)) {
    if (points_.empty()) return;
    resolution = std::max(1, resolution);
    samples_.push_back(points_[0]);
    const size_t n = points_.size();
    for (size_t i = 0; i + 1 < n; ++i) {
        if (type == PathType::Linear) {
            samples_.push_back(points_[i + 1]);
            continue;
        }
        // The ends are extended by reflection so that the curve leaves and arrives straight.
        Vec3 p0 = i == 0 ? points_[0] * 2 - points_[1] : points_[i - 1];
        Vec3 p3 = i + 2 < n ? points_[i + 2] : points_[n - 1] * 2 - points_[n - 2];
        // Starts at 1 because the segment's first point is already in samples_: three waypoints at
        // resolution 10 give 1 + 2 * 10 = 21 samples.
        for (int s = 1; s <= resolution; ++s)
            samples_.push_back(catmullRom(p0, points_[i], points_[i + 1], p3, float(s) / resolution));
    }
    lengths_.push_back(0);
    for (size_t i = 1; i < samples_.size(); ++i)
        lengths_.push_back(lengths_.back() + distance(samples_[i - 1], samples_[i]));
}

Vec3 Path::at(float fraction) const {
    if (samples_.empty()) return {};
    const float total = length();
    // An eased fraction that overshoots is held at the path's ends.
    if (fraction <= 0) return samples_.front();
    if (total <= 0 || fraction >= 1) return samples_.back();
    const float want = fraction * total;
    // With lengths 0, 2 and 6, fraction 0.5 wants 3: index 2 is found and t = (3 - 2) / 4 = 0.25.
    auto it = std::lower_bound(lengths_.begin(), lengths_.end(), want);
    size_t i = size_t(it - lengths_.begin());
    if (i == 0) return samples_.front();
    float seg = lengths_[i] - lengths_[i - 1];
    float t = seg > 0 ? (want - lengths_[i - 1]) / seg : 0;
    return samples_[i - 1] + (samples_[i] - samples_[i - 1]) * t;
}

}  // namespace engine::tween
