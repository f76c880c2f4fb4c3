/*
 * Rewrites triangle lists in place so that the renderer gets pieces of limited reach and area.
 * clipTriangles() cuts each triangle by the four sides of a rectangle in turn and fans out what is
 * left, while splitLargeTriangles() divides at edge midpoints recursively. Both build a new list
 * and swap it in, and both create corners with between(), so colours and texture coordinates
 * follow the positions.
 */
#include "engine/sdl/ClipGeometry.h"

#include <cmath>

namespace engine::sdl {

namespace {

SDL_Vertex between(const SDL_Vertex& a, const SDL_Vertex& b, float t) {
    auto mix = [t](float x, float y) { return x + (y - x) * t; };
    // Rounds to the nearest value: 0 and 255 at t = 0.5 give 128. With t from 0 to 1 the result
    // stays within a byte.
    auto channel = [&](Uint8 x, Uint8 y) { return Uint8(std::lround(mix(float(x), float(y)))); };
    return {{mix(a.position.x, b.position.x), mix(a.position.y, b.position.y)},
            {channel(a.color.r, b.color.r), channel(a.color.g, b.color.g), channel(a.color.b, b.color.b),
             channel(a.color.a, b.color.a)},
            {mix(a.tex_coord.x, b.tex_coord.x), mix(a.tex_coord.y, b.tex_coord.y)}};
}

// One step of the polygon cut: keeps the side of the line where inside(v) >= 0 (a signed
// distance, linear in the position).
template <class Distance>
void cutBy(std::vector<SDL_Vertex>& polygon, std::vector<SDL_Vertex>& scratch, Distance inside) {
    scratch.clear();
    // An emptied polygon skips the loop, so the modulo below never divides by zero.
    const size_t n = polygon.size();
    for (size_t i = 0; i < n; ++i) {
        const SDL_Vertex& a = polygon[i];
        const SDL_Vertex& b = polygon[(i + 1) % n];
        const float da = inside(a), db = inside(b);
        if (da >= 0) scratch.push_back(a);
        // The sides differ, so da - db cannot be zero. With da = 2 and db = -6 the crossing lies
        // at t = 2 / 8 = 0.25 of the way from a to b.
        if ((da >= 0) != (db >= 0)) scratch.push_back(between(a, b, da / (da - db)));
    }
    polygon.swap(scratch);
}

bool within(const SDL_Vertex& v, const SDL_FRect& r) {
    return v.position.x >= r.x && v.position.x <= r.x + r.w && v.position.y >= r.y &&
           v.position.y <= r.y + r.h;
}

// 8 × area × texture size below 2^30: a margin of two to the software renderer's limit.
constexpr double kTriangleLimit = double(1u << 30);

void appendSplit(std::vector<SDL_Vertex>& out, const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c,
                 double textureSize, int depth) {
    const double doubledArea = std::fabs(double(b.position.x - a.position.x) * (c.position.y - a.position.y) -
                                         double(c.position.x - a.position.x) * (b.position.y - a.position.y));
    // 4 × the doubled area is 8 × the area, and each split quarters it. A right triangle of 2000
    // by 1000 with texture size 1024 gives 8,192,000,000, so two splits bring it to 512,000,000 in
    // 16 pieces. The depth limit bounds the recursion at 4^8 pieces.
    if (4 * doubledArea * textureSize < kTriangleLimit || depth >= 8) {
        out.insert(out.end(), {a, b, c});
        return;
    }
    const SDL_Vertex ab = between(a, b, 0.5f), bc = between(b, c, 0.5f), ca = between(c, a, 0.5f);
    // All four parts keep the corner order, and so the winding, of their parent.
    appendSplit(out, a, ab, ca, textureSize, depth + 1);
    appendSplit(out, ab, b, bc, textureSize, depth + 1);
    appendSplit(out, ca, bc, c, textureSize, depth + 1);
    appendSplit(out, ab, bc, ca, textureSize, depth + 1);
}

}  // namespace

void clipTriangles(std::vector<SDL_Vertex>& vertices, const SDL_FRect& bounds) {
    bool inside = true;
    // One corner outside is enough to rebuild the whole list; an empty list returns at once.
    for (const SDL_Vertex& v : vertices) inside = inside && within(v, bounds);
    if (inside) return;

    std::vector<SDL_Vertex> out, polygon, scratch;
    const float left = bounds.x, right = bounds.x + bounds.w, top = bounds.y, bottom = bounds.y + bounds.h;
    for (size_t t = 0; t + 2 < vertices.size(); t += 3) {
        polygon.assign(vertices.begin() + long(t), vertices.begin() + long(t) + 3);
        cutBy(polygon, scratch, [left](const SDL_Vertex& v) { return v.position.x - left; });
        cutBy(polygon, scratch, [right](const SDL_Vertex& v) { return right - v.position.x; });
        cutBy(polygon, scratch, [top](const SDL_Vertex& v) { return v.position.y - top; });
        cutBy(polygon, scratch, [bottom](const SDL_Vertex& v) { return bottom - v.position.y; });
        // The cut of a triangle is convex: a fan from its first corner.
        for (size_t k = 1; k + 1 < polygon.size(); ++k) {
            // n corners give n - 2 triangles: cutting off one tip leaves 4 corners and 2
            // triangles. Fewer than 3 corners, as when all was cut away, give none.
            out.push_back(polygon[0]);
            out.push_back(polygon[k]);
            out.push_back(polygon[k + 1]);
        }
    }
    vertices.swap(out);
}

void splitLargeTriangles(std::vector<SDL_Vertex>& vertices, int textureSize) {
    std::vector<SDL_Vertex> out;
    for (size_t t = 0; t + 2 < vertices.size(); t += 3)
        appendSplit(out, vertices[t], vertices[t + 1], vertices[t + 2], double(textureSize), 0);
    vertices.swap(out);
}

}  // namespace engine::sdl
