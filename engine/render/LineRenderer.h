// LineRenderer: a polyline through `positions` (world space, or the object's local space),
// widths and colours running from start to end, corners, caps, loop and texture mode (see
// engine/render/LineGeometry.h). The texture is the material's "_MainTex" (plain colour without).
#pragma once

#include <vector>

#include "engine/render/LineGeometry.h"
#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
 public:
  std::vector<Vec3> positions;
  bool useWorldSpace = true;
  bool loop = false;
  float startWidth = 1, endWidth = 1, widthMultiplier = 1;
  Color startColor = Color::White(), endColor = Color::White();
  int numCornerVertices = 0, numCapVertices = 0;
  LineTextureMode textureMode = LineTextureMode::Stretch;
  LineAlignment alignment = LineAlignment::View;
  bool generateLightingData = false;  // kept; no effect here

  int positionCount() const { return static_cast<int>(positions.size()); }
  void SetPositionCount(int n) { positions.resize(static_cast<std::size_t>(n < 0 ? 0 : n)); }
  void SetPosition(int index, Vec3 p);
  Vec3 GetPosition(int index) const;
  void SetPositions(std::vector<Vec3> p) { positions = std::move(p); }

  bool HasContent() const override { return positions.size() >= 2; }
  Bounds bounds() const override;
  void Draw(DrawList& list) const override;

 private:
  Vec3 WorldPoint(std::size_t i) const;
  mutable KeptLine kept_;  // what the last frame drew: a line held still is not built again
};

void RegisterLineRenderer(TypeRegistry& r);

// The texture, texture scale and offset a line or trail draws with, from its material.
void LineTextureOf(const Material* m, const MaterialProperties* block, const Texture*& texture, LineStyle& style);
Bounds PointBounds(const std::vector<Vec2>& points, float pad, float z);

}  // namespace engine
