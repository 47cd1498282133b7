// CellCut: triangles cut to the target and into square cells of target pixels, for SDL's
// software renderer (SDL 2.26 mis-samples, and can crash on, triangles that are large or reach
// past the target).
//
// The pieces must fit together as the triangles did, with no pixel left out or blended twice:
// - a point where an edge meets a cell line is worked out from the edge's two ends taken in one
//   fixed order, so the two triangles along a shared edge (a quad's diagonal) get the same point
//   to the bit, and its coordinate on the line is the line's own value;
// - where two cell lines cross inside a triangle, the corner is the lines' values exactly;
// - cells do not overlap: SDL fills a pixel whose centre lies on an edge shared by two pieces
//   once, so pieces that share exact edges cover every pixel exactly once.
// A piece's texture coordinates and colours are the triangle's own at its corners.
#pragma once

#include <SDL2/SDL_render.h>

#include <vector>

#include "engine/base/Math.h"

namespace engine {

// The outlines a cut works with, kept by the caller from call to call so that cutting allocates
// nothing once they have grown.
struct CellCutScratch {
  // A corner of a piece's outline, and what the outline runs along from it to the next corner:
  // a side of the triangle (0..2: from corner k to corner k + 1), or a cell line.
  struct Corner {
    Vec2 p;
    int side = -1;     // -1: a cell line
    int axis = 0;      // the cell line's: 0 is x = value, 1 is y = value
    float value = 0;
  };
  std::vector<Corner> whole, left, column, bottom, piece;
};

// Appends the pieces of triangle (a, b, c) inside [0, size.x] × [0, size.y], cut by the lines
// x = k·cell and y = k·cell, as triangles indexing `vertices`. A triangle inside one cell comes
// out as it went in; one of no area, or off the target, leaves nothing.
void CutIntoCells(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, Vec2 size, float cell,
                  std::vector<SDL_Vertex>& vertices, std::vector<int>& indices, CellCutScratch& scratch);

// True when the triangle reaches past [0, size] or spans more than `cell` pixels either way.
bool NeedsCells(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, Vec2 size, float cell);

}  // namespace engine
