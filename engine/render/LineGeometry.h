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

namespace engine {

class DrawList;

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

}  // namespace engine
