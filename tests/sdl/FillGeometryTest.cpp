/*
 * Checks that fillTriangles turns a fill method, origin, direction and amount into the right part
 * of the unit square, with y pointing up. The result is a flat list of points, three to a
 * triangle. One test probes single points in cases worked out by hand; the other sweeps methods,
 * origins and directions and compares total areas. Both read the list through helpers that ignore
 * winding and triangle order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/sdl/FillGeometry.h"

using engine::Vec2;
using engine::sdl::fillTriangles;
using engine::ui::FillMethod;

namespace {

// The sign of each cross product tells on which side of an edge p lies, and p is outside only when
// two signs disagree. Either winding therefore works, and a point exactly on an edge counts as
// inside.
bool inTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    auto cross = [](Vec2 o, Vec2 u, Vec2 v) { return (u.x - o.x) * (v.y - o.y) - (u.y - o.y) * (v.x - o.x); };
    float d1 = cross(a, b, p), d2 = cross(b, c, p), d3 = cross(c, a, p);
    bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
    return !(neg && pos);
}

bool covered(const std::vector<Vec2>& tris, Vec2 p) {
    // Written as i + 2 < size() because size() is unsigned: size() - 2 would wrap round on an
    // empty list. An empty list covers nothing.
    for (size_t i = 0; i + 2 < tris.size(); i += 3)
        if (inTriangle(p, tris[i], tris[i + 1], tris[i + 2])) return true;
    return false;
}

// Overlapping triangles are counted twice, so a total of 1 for a full fill also speaks against
// overlaps.
float area(const std::vector<Vec2>& tris) {
    float a = 0;
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
        Vec2 u = tris[i + 1] - tris[i], v = tris[i + 2] - tris[i];
        // Half the cross product of two edges: (0,0), (1,0), (1,1) gives 1 / 2 = 0.5. The absolute
        // value is taken per triangle so that opposite windings don't cancel.
        a += std::fabs(u.x * v.y - u.y * v.x) / 2;
    }
    return a;
}

}  // namespace

TEST(FillGeometry, EachMethodShowsThePartItsOriginAndDirectionSay) {
    struct Case {
        const char* what;
        FillMethod method;
        // The meaning depends on the method: 1 is the right for Horizontal and Radial360, the top
        // for Vertical and the left for Radial180.
        int origin;
        bool clockwise;
        float amount;
        // Keep probes off the fill's boundary, since inTriangle accepts edge points. At 0.3 from
        // the left, 0.28 must be covered and 0.32 bare.
        std::vector<Vec2> shown, hidden;
    };
    const Case cases[] = {
        {"horizontal from the left",
         FillMethod::Horizontal,
         0,
         true,
         0.3f,
         {{0.1f, 0.5f}, {0.28f, 0.9f}},
         {{0.32f, 0.5f}, {0.9f, 0.1f}}},
        {"horizontal from the right",
         FillMethod::Horizontal,
         1,
         true,
         0.3f,
         {{0.9f, 0.5f}, {0.72f, 0.1f}},
         {{0.68f, 0.5f}, {0.1f, 0.5f}}},
        {"vertical from the bottom",
         FillMethod::Vertical,
         0,
         true,
         0.6f,
         {{0.5f, 0.1f}, {0.9f, 0.58f}},
         {{0.5f, 0.62f}}},
        {"vertical from the top", FillMethod::Vertical, 1, true, 0.25f, {{0.5f, 0.9f}}, {{0.5f, 0.7f}}},
        // Clockwise from six o'clock: a quarter is the lower-left quarter.
        {"radial 360 from the bottom, clockwise",
         FillMethod::Radial360,
         0,
         true,
         0.25f,
         {{0.2f, 0.2f}},
         {{0.8f, 0.2f}, {0.2f, 0.8f}, {0.8f, 0.8f}}},
        {"radial 360 from the bottom, anticlockwise",
         FillMethod::Radial360,
         0,
         false,
         0.25f,
         {{0.8f, 0.2f}},
         {{0.2f, 0.2f}, {0.8f, 0.8f}}},
        {"radial 360 from the top, clockwise, three quarters",
         FillMethod::Radial360,
         2,
         true,
         0.75f,
         {{0.8f, 0.8f}, {0.8f, 0.2f}, {0.2f, 0.2f}},
         {{0.2f, 0.8f}}},
        {"radial 360 from the right, clockwise, an eighth",
         FillMethod::Radial360,
         1,
         true,
         0.125f,
         {{0.9f, 0.4f}},
         {{0.9f, 0.6f}, {0.6f, 0.1f}}},
        // About the lower-left corner, clockwise starts along the left edge.
        {"radial 90 lower-left, clockwise",
         FillMethod::Radial90,
         0,
         true,
         0.5f,
         {{0.1f, 0.9f}},
         {{0.9f, 0.1f}}},
        {"radial 90 lower-left, anticlockwise",
         FillMethod::Radial90,
         0,
         false,
         0.5f,
         {{0.9f, 0.1f}},
         {{0.1f, 0.9f}}},
        {"radial 90 upper-right, clockwise",
         FillMethod::Radial90,
         2,
         true,
         0.5f,
         {{0.9f, 0.1f}},
         {{0.1f, 0.9f}}},
        {"radial 180 from the bottom, clockwise",
         FillMethod::Radial180,
         0,
         true,
         0.5f,
         {{0.1f, 0.4f}},
         {{0.9f, 0.4f}}},
        {"radial 180 from the left, clockwise",
         FillMethod::Radial180,
         1,
         true,
         0.5f,
         {{0.4f, 0.9f}},
         {{0.4f, 0.1f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto tris = fillTriangles(c.method, c.origin, c.clockwise, c.amount);
        // Checked first because the helpers silently drop leftover points.
        ASSERT_EQ(tris.size() % 3, 0u);
        for (Vec2 p : c.shown) EXPECT_TRUE(covered(tris, p)) << p.x << "," << p.y;
        for (Vec2 p : c.hidden) EXPECT_FALSE(covered(tris, p)) << p.x << "," << p.y;
    }
}

TEST(FillGeometry, NothingAtZeroTheWholeSquareAtOneAndAreasStayInside) {
    const FillMethod methods[] = {FillMethod::Horizontal, FillMethod::Vertical, FillMethod::Radial90,
                                  FillMethod::Radial180, FillMethod::Radial360};
    // The linear methods get origins 2 and 3 as well, so these must also give a complete, growing
    // fill.
    for (FillMethod m : methods)
        for (int origin = 0; origin < 4; ++origin)
            for (bool cw : {true, false}) {
                SCOPED_TRACE(testing::Message() << int(m) << " origin " << origin << (cw ? " cw" : " ccw"));
                EXPECT_TRUE(fillTriangles(m, origin, cw, 0).empty());
                // NaN fails every ordered comparison, so a plain range check can let it through;
                // it has to count as no fill.
                EXPECT_TRUE(fillTriangles(m, origin, cw, std::nanf("")).empty());
                EXPECT_NEAR(area(fillTriangles(m, origin, cw, 1)), 1.f, 1e-4f);
                EXPECT_NEAR(area(fillTriangles(m, origin, cw, 7)), 1.f, 1e-4f);  // clamped
                // Starts afresh for each combination; from 0, even the first amount must show
                // something.
                float last = 0;
                for (float a : {0.1f, 0.35f, 0.5f, 0.8f, 0.99f}) {
                    auto tris = fillTriangles(m, origin, cw, a);
                    for (Vec2 p : tris) {
                        // The small tolerance allows for float rounding at the square's border.
                        EXPECT_GE(p.x, -1e-5f);
                        EXPECT_LE(p.x, 1 + 1e-5f);
                        EXPECT_GE(p.y, -1e-5f);
                        EXPECT_LE(p.y, 1 + 1e-5f);
                    }
                    float now = area(tris);
                    // Strict, so two amounts that give the same area fail.
                    EXPECT_GT(now, last);  // more fill, more shown
                    last = now;
                }
            }
    // The linear fills show exactly their share.
    EXPECT_NEAR(area(fillTriangles(FillMethod::Horizontal, 1, true, 0.37f)), 0.37f, 1e-5f);
    EXPECT_NEAR(area(fillTriangles(FillMethod::Vertical, 0, true, 0.81f)), 0.81f, 1e-5f);
    // Half a turn about the middle is half the square, whichever way it starts.
    EXPECT_NEAR(area(fillTriangles(FillMethod::Radial360, 3, false, 0.5f)), 0.5f, 1e-4f);
}
