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

}  // namespace engine::sdl
