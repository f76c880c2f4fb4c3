#pragma once
// Triangles cut to a rectangle before they are handed to SDL_RenderGeometry. SDL 2.26's
// software renderer reads outside its target for a triangle that reaches well beyond it (a
// large turned picture crashes a screenshot), so the drawing never gives it one.
#include <SDL.h>

#include <vector>

namespace engine::sdl {

// Replaces the triangle list `vertices` (three per triangle) by the parts of its triangles
// that lie inside `bounds`, with positions, colours and texture coordinates interpolated
// along the cut edges. A list that lies inside already is left as it is.
void clipTriangles(std::vector<SDL_Vertex>& vertices, const SDL_FRect& bounds);

// The software renderer also works out a textured triangle's texture coordinates in 32-bit
// integers: 8 × the triangle's area in pixels × the texture's size (its longer side) must stay
// below 2^31, or it reads the wrong memory, even for a triangle inside the target (a large
// turned picture on a large screen). Replaces each triangle of `vertices` above half that by
// the four between its edges' midpoints, as often as it takes.
void splitLargeTriangles(std::vector<SDL_Vertex>& vertices, int textureSize);

}  // namespace engine::sdl
