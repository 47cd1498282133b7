// LineGeometry: a polyline as triangles facing the camera — segment quads, corners (mitred,
// or rounded with cornerVertices), round end caps (capVertices), a closed loop — with width,
// colour and texture coordinate per point. Shared by LineRenderer and TrailRenderer.
//
// Texture u runs along the line: Stretch spans the whole line 0..1 once; Tile repeats the
// texture once per world unit (the material's "_MainTex" scale changes the rate). v runs 0..1
// across the line.
#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

enum class LineTextureMode { Stretch, Tile, DistributePerSegment, RepeatPerSegment };
enum class LineAlignment { View, TransformZ };

struct LinePoint {
  Vec2 position;  // world units
  float width = 1;
  Color color;
};

struct LineStyle {
  int cornerVertices = 0;
  int capVertices = 0;
  bool loop = false;
  LineTextureMode textureMode = LineTextureMode::Stretch;
  Vec2 uvScale{1, 1}, uvOffset{0, 0};
};

// Appends the line's triangles; the texture must already be set on `list`.
void BuildLine(DrawList& list, const std::vector<LinePoint>& points, const LineStyle& style);

// A line's triangles as last built, with everything they were built from: points, style and the
// list's mapping and tint, bit for bit. A line held still (most of them, most frames) is added
// again as it was instead of being cut into its texture's repeats once more.
struct KeptLine {
  std::vector<LinePoint> points;
  LineStyle style;
  DrawMapping mapping;
  Color tint;
  DrawPiece piece;
  bool kept = false;
};

// BuildLine, or the same triangles from `kept` when they were built from the same inputs.
void BuildLine(DrawList& list, const std::vector<LinePoint>& points, const LineStyle& style, KeptLine& kept);

}  // namespace engine
