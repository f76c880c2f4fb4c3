/*
 * Turns an image's fill into triangles of the unit square. fillTriangles() limits the amount, then
 * makes a rectangle for the straight methods, or reduces a radial one to a centre, a start angle
 * and a signed sweep for addSector(). That builds a fan whose rim follows the square's outline,
 * with rayExit() finding its two ends. Angles are in degrees, counter-clockwise from the positive
 * x axis.
 */
#include "engine/sdl/FillGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace engine::sdl {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

void addRect(std::vector<Vec2>& out, float x0, float y0, float x1, float y1) {
    out.insert(out.end(), {{x0, y0}, {x0, y1}, {x1, y1}, {x0, y0}, {x1, y1}, {x1, y0}});
}

float degrees(Vec2 v) {
    return std::atan2(v.y, v.x) * 180.f / kPi;
}

// Where a ray from `c` (inside or on the edge of the unit square) at `angle` degrees leaves it.
Vec2 rayExit(Vec2 c, float angle) {
    float dx = std::cos(angle * kPi / 180.f), dy = std::sin(angle * kPi / 180.f);
    constexpr float eps = 1e-6f;
    float t = 1e9f;
    // The nearest side ahead wins. eps leaves out sides parallel to the ray: at 90 degrees from
    // (0, 0), rounding can make dx a tiny negative number, whose distance of 0 would end the ray
    // where it starts.
    if (dx > eps) t = std::min(t, (1 - c.x) / dx);
    if (dx < -eps) t = std::min(t, -c.x / dx);
    if (dy > eps) t = std::min(t, (1 - c.y) / dy);
    if (dy < -eps) t = std::min(t, -c.y / dy);
    return {std::clamp(c.x + t * dx, 0.f, 1.f), std::clamp(c.y + t * dy, 0.f, 1.f)};
}

// A fan about `c` from `start` degrees through `sweep` degrees (negative: clockwise).
void addSector(std::vector<Vec2>& out, Vec2 c, float start, float sweep) {
    if (std::fabs(sweep) < 1e-4f) return;
    float dir = sweep < 0 ? -1.f : 1.f;
    float extent = std::fabs(sweep);
    // The square's corners that the sweep passes, in the order it passes them.
    std::vector<std::pair<float, Vec2>> passed;
    for (Vec2 corner : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}}) {
        Vec2 d = corner - c;
        // A centre that is itself this corner, as in Radial90, has no direction to it.
        if (std::hypot(d.x, d.y) < 1e-5f) continue;
        // Degrees turned from start to the corner, in the sweep's direction. Adding 720 keeps
        // fmod's argument positive, as its result takes that sign. For start -90, clockwise,
        // corner (0, 0) lies at -135: -1 × -45 = 45.
        float progress = std::fmod(dir * (degrees(d) - start) + 720.f, 360.f);
        // Corners at either end are left out, since rayExit() supplies those points and a repeat
        // would add an empty triangle.
        if (progress > 1e-3f && progress < extent - 1e-3f) passed.push_back({progress, corner});
    }
    std::sort(passed.begin(), passed.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::vector<Vec2> rim{rayExit(c, start)};
    for (auto& [p, corner] : passed) rim.push_back(corner);
    rim.push_back(rayExit(c, start + sweep));
    // Radial360 from the bottom, clockwise, at 0.5 has the rim (0.5, 0), (0, 0), (0, 1), (0.5, 1),
    // so three triangles.
    for (size_t i = 0; i + 1 < rim.size(); ++i) out.insert(out.end(), {c, rim[i], rim[i + 1]});
}

}  // namespace

std::vector<Vec2> fillTriangles(ui::FillMethod method, int origin, bool clockwise, float amount) {
    std::vector<Vec2> out;
    amount = clamp01(std::isnan(amount) ? 0.f : amount);
    if (amount <= 0) return out;
    using ui::FillMethod;
    switch (method) {
        case FillMethod::Horizontal:
            if (origin == 1)
                addRect(out, 1 - amount, 0, 1, 1);
            else
                addRect(out, 0, 0, amount, 1);
            return out;
        case FillMethod::Vertical:
            if (origin == 1)
                addRect(out, 0, 1 - amount, 1, 1);
            else
                addRect(out, 0, 0, 1, amount);
            return out;
        case FillMethod::Radial90: {
            // Corner and the angles its quarter spans.
            static const std::pair<Vec2, float> corners[] = {
                {{0, 0}, 0.f}, {{0, 1}, -90.f}, {{1, 1}, 180.f}, {{1, 0}, 90.f}};
            // An origin out of range takes the nearest entry. lo is the quarter's lower angle;
            // clockwise starts at its other end and turns back. Origin 1 clockwise at 0.5 goes
            // from 0 to -45 degrees, which is the triangle (0, 1), (1, 1), (1, 0).
            auto [c, lo] = corners[std::clamp(origin, 0, 3)];
            float sweep = 90.f * amount;
            if (clockwise)
                addSector(out, c, lo + 90.f, -sweep);
            else
                addSector(out, c, lo, sweep);
            return out;
        }
        case FillMethod::Radial180: {
            static const std::pair<Vec2, float> edges[] = {
                {{0.5f, 0}, 0.f}, {{0, 0.5f}, -90.f}, {{0.5f, 1}, 180.f}, {{1, 0.5f}, 90.f}};
            // The same scheme with the half turn that faces into the square.
            auto [c, lo] = edges[std::clamp(origin, 0, 3)];
            float sweep = 180.f * amount;
            if (clockwise)
                addSector(out, c, lo + 180.f, -sweep);
            else
                addSector(out, c, lo, sweep);
            return out;
        }
        case FillMethod::Radial360: {
            static const float starts[] = {-90.f, 0.f, 90.f, 180.f};
            float start = starts[std::clamp(origin, 0, 3)];
            float sweep = 360.f * amount;
            addSector(out, {0.5f, 0.5f}, start, clockwise ? -sweep : sweep);
            return out;
        }
    }
    return out;
}

std::vector<Vec2> imageTriangles(const ui::Image& image) {
    // Fill settings matter only for the Filled type; any other gets the whole square.
    if (image.type() == ui::ImageType::Filled)
        return fillTriangles(image.fillMethod(), image.fillOrigin(), image.fillClockwise(),
                             image.fillAmount());
    std::vector<Vec2> out;
    addRect(out, 0, 0, 1, 1);
    return out;
}

}  // namespace engine::sdl
