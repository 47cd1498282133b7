// PolygonCollider2D: one or more closed paths of local points (any simple polygon, concave
// too). Paths combine by the even-odd rule: a path inside another cuts a hole. Scene data:
// "paths": [ [[x, y], [x, y], ...], ... ].
#pragma once

#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

class PolygonCollider2D : public Collider2D {
 public:
  std::vector<std::vector<Vec2>> paths;

  int pathCount() const { return static_cast<int>(paths.size()); }
  // Path `index`; empty past the end.
  std::vector<Vec2> GetPath(int index) const;
  // Sets path `index`, adding empty paths up to it when needed.
  void SetPath(int index, std::vector<Vec2> points);
  // Path 0, as most pieces have one.
  std::vector<Vec2> points() const { return GetPath(0); }
  void SetPoints(std::vector<Vec2> p) { SetPath(0, std::move(p)); }

 protected:
  bool ContainsLocal(Vec2 p) const override;
  std::optional<float> EnterLocal(Vec2 o, Vec2 d, float maxT) const override;
};

}  // namespace engine
