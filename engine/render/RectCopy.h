// RectCopy: two triangles that make an upright rectangle of one colour showing an upright
// rectangle of whole texels — most pictures, unrotated — found so that SDL's software renderer
// can copy the pixels (a blit) instead of sampling its textured triangles one by one, which
// costs ten times as much per pixel.
//
// The copy covers exactly the pixels SDL's triangles would: they drop each corner's fraction
// (SDL 2.26 draws from whole-pixel corners), and fill a pixel whose centre is inside.
#pragma once

#include <SDL2/SDL_render.h>

#include "engine/base/Math.h"

namespace engine {

struct RectCopy {
  SDL_Rect source{};       // texels
  SDL_Rect target{};       // target pixels
  SDL_Color color{};       // the tint: colour and alpha modulation
};

// True when triangles (v[a[0]], v[a[1]], v[a[2]]) and (v[b[0]], ...) together are such a
// rectangle, shown whole or in part inside [0, clip] (target pixels); `copy` is then that part.
// texelW × texelH is the size of the pixels sampled (not the texture's reference size).
bool FindRectCopy(const SDL_Vertex* v, const int* a, const int* b, int texelW, int texelH, Vec2 clip, RectCopy& copy);

}  // namespace engine
