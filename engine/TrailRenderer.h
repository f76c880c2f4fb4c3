#pragma once
// A trail behind a moving object, kept as data: once per frame the object's pivot on the
// screen is added as a point when it has moved at least `minVertexDistance` since the last
// point, and points older than `time` seconds drop off.
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Renderer.h"

namespace engine {

class ComponentRegistry;

class TrailRenderer : public Renderer {
  public:
    float time = 5;  // seconds a point stays
    float minVertexDistance = 0.1f;

    struct Point {
        Vec2 position;  // screen pixels
        double born = 0;
    };
    const std::vector<Point>& points() const { return points_; }
    int positionCount() const { return int(points_.size()); }
    // Removes every point.
    void clear() { points_.clear(); }

    void update() override;
    std::string typeName() const override { return "TrailRenderer"; }
    // Registers the type with its template fields.
    static void registerType(ComponentRegistry& registry);

  private:
    std::vector<Point> points_;
};

}  // namespace engine
