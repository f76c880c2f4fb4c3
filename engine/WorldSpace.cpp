/*
 * Composes each object's position, rotation and scale into an affine transform and multiplies
 * these up the parent chain. worldPosition() sends a local position through the parent's
 * transform; setWorldPosition() inverts that transform to find the local position for a wanted
 * world position. The math runs in double and is narrowed to float only in the results.
 */
#include "engine/WorldSpace.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

// y = m x + t, with m a 3x3 matrix in rows.
struct Affine3 {
    double m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    double t[3] = {0, 0, 0};

    Vec3 apply(Vec3 p) const {
        const double v[3] = {p.x, p.y, p.z};
        double r[3];
        for (int i = 0; i < 3; ++i) r[i] = m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2] + t[i];
        return {float(r[0]), float(r[1]), float(r[2])};
    }
    // This transform after `inner`.
    Affine3 operator*(const Affine3& inner) const {
        Affine3 out;
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j)
                out.m[i][j] = m[i][0] * inner.m[0][j] + m[i][1] * inner.m[1][j] + m[i][2] * inner.m[2][j];
            // The inner translation passes through this matrix before this translation is added,
            // because `inner` acts first.
            out.t[i] = m[i][0] * inner.t[0] + m[i][1] * inner.t[1] + m[i][2] * inner.t[2] + t[i];
        }
        return out;
    }
};

// Rotation about one axis (0 = x, 1 = y, 2 = z). For axis 2 and 90 degrees, u is 0 and v is 1, so
// m[0][1] is -1 and m[1][0] is 1, and (1, 0, 0) turns into (0, 1, 0).
Affine3 rotation(int axis, double degrees) {
    const double r = degrees * std::numbers::pi / 180.0;
    const double c = std::cos(r), s = std::sin(r);
    Affine3 a;
    const int u = (axis + 1) % 3, v = (axis + 2) % 3;  // x: y, z; y: z, x; z: x, y
    a.m[u][u] = c, a.m[u][v] = -s;
    a.m[v][u] = s, a.m[v][v] = c;
    return a;
}

// From the object's own space into its parent's.
Affine3 localToParent(const Transform& tr) {
    // The rightmost factor acts first: z, then x, then y. Reordering the product changes every
    // object turned about more than one axis.
    Affine3 trs = rotation(1, tr.localEulerAngles.y) * rotation(0, tr.localEulerAngles.x) *
                  rotation(2, tr.localEulerAngles.z);
    const double s[3] = {tr.localScale.x, tr.localScale.y, tr.localScale.z};
    // Scaling column j by s[j] applies the scale before the rotation, along the object's own axes.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) trs.m[i][j] *= s[j];
    trs.t[0] = tr.localPosition.x, trs.t[1] = tr.localPosition.y, trs.t[2] = tr.localPosition.z;
    return trs;
}

Affine3 localToWorld(const GameObject* object) {
    Affine3 a;
    // Walks from the object to the root, putting each ancestor on the left so that it acts after
    // everything below it. A null object gives the identity.
    for (const GameObject* o = object; o; o = o->parent()) a = localToParent(o->transform()) * a;
    return a;
}

}  // namespace

Vec3 worldPosition(const GameObject& object) {
    const GameObject* parent = object.parent();
    return parent ? localToWorld(parent).apply(object.transform().localPosition)
                  : object.transform().localPosition;
}

bool setWorldPosition(GameObject& object, Vec3 position) {
    if (!object.parent()) {
        object.transform().localPosition = position;
        return true;
    }
    const Affine3 p = localToWorld(object.parent());
    const auto& m = p.m;
    const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                       m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                       m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    // The determinant is the volume scale of the whole chain, so very small scales are refused as
    // well as zero: 0.00001 on all three axes gives 1e-15.
    if (std::fabs(det) < 1e-12) return false;
    double inv[3][3];
    // The inverse is the transposed cofactor matrix divided by the determinant.
    inv[0][0] = (m[1][1] * m[2][2] - m[1][2] * m[2][1]) / det;
    inv[0][1] = (m[0][2] * m[2][1] - m[0][1] * m[2][2]) / det;
    inv[0][2] = (m[0][1] * m[1][2] - m[0][2] * m[1][1]) / det;
    inv[1][0] = (m[1][2] * m[2][0] - m[1][0] * m[2][2]) / det;
    inv[1][1] = (m[0][0] * m[2][2] - m[0][2] * m[2][0]) / det;
    inv[1][2] = (m[0][2] * m[1][0] - m[0][0] * m[1][2]) / det;
    inv[2][0] = (m[1][0] * m[2][1] - m[1][1] * m[2][0]) / det;
    inv[2][1] = (m[0][1] * m[2][0] - m[0][0] * m[2][1]) / det;
    inv[2][2] = (m[0][0] * m[1][1] - m[0][1] * m[1][0]) / det;
    // Undoes the translation first, then the matrix. With a parent at x = 10 and scale 2, a target
    // x of 14 gives d = 4 and a local x of 2.
    const double d[3] = {position.x - p.t[0], position.y - p.t[1], position.z - p.t[2]};
    double l[3];
    for (int i = 0; i < 3; ++i) l[i] = inv[i][0] * d[0] + inv[i][1] * d[1] + inv[i][2] * d[2];
    object.transform().localPosition = {float(l[0]), float(l[1]), float(l[2])};
    return true;
}

}  // namespace engine
