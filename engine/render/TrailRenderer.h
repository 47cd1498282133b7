// TrailRenderer: a line behind a moving object through the places it has been in the last
// `time` seconds (scaled time). The start (width, colour) is at the object, the end at the
// oldest point; points older than `time` drop off.
//
// | frame step (late update)             | what happens                                       |
// |--------------------------------------|----------------------------------------------------|
// | emitting, moved ≥ minVertexDistance  | the object's world position is added, time-stamped |
// | always                               | points older than `time` are dropped               |
// | Clear()                              | every point is dropped (no line to the next place) |
#pragma once

#include <vector>

#include "engine/render/LineGeometry.h"
#include "engine/render/Renderer.h"

namespace engine {

class TrailRenderer : public Renderer {
 public:
  float time = 5;  // seconds a point lives
  float startWidth = 1, endWidth = 1, widthMultiplier = 1;
  Color startColor = Color::White(), endColor = Color::White();
  float minVertexDistance = 0.1f;
  bool emitting = true;
  int numCornerVertices = 0, numCapVertices = 0;
  LineTextureMode textureMode = LineTextureMode::Stretch;

  void Clear() { points_.clear(); }
  int positionCount() const { return static_cast<int>(points_.size()); }

  void OnEnable() override;
  void LateUpdate() override;
  bool HasContent() const override { return !points_.empty(); }
  Bounds bounds() const override;
  void Draw(DrawList& list) const override;

 private:
  struct Point {
    Vec2 position;
    double born;
  };
  std::vector<Point> points_;  // oldest first; a vector, so that a steady trail reuses its storage
};

void RegisterTrailRenderer(TypeRegistry& r);

}  // namespace engine
