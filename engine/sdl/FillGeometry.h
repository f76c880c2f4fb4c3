#pragma once
// The part of an image that its fill shows, as triangles in the image's unit square
// ((0, 0) lower-left, (1, 1) upper-right), which are also the texture coordinates (y up).
//
// Horizontal fills from the left (origin 0) or the right (1); vertical from the bottom (0)
// or the top (1). Radial fills sweep about a centre: Radial90 about a corner (0 lower-left,
// 1 upper-left, 2 upper-right, 3 lower-right), Radial180 about an edge's middle (0 bottom,
// 1 left, 2 top, 3 right), Radial360 about the middle, starting at the bottom (0), right
// (1), top (2) or left (3); clockwise or not as the image says.
#include <vector>

#include "engine/Math.h"
#include "engine/ui/Image.h"

namespace engine::sdl {

// Three points per triangle; empty when nothing shows.
std::vector<Vec2> fillTriangles(ui::FillMethod method, int origin, bool clockwise, float amount);
// The whole square for a simple image, else its fill.
std::vector<Vec2> imageTriangles(const ui::Image& image);

}  // namespace engine::sdl
