// CircleCollider2D: a disc of `radius` local units round the offset (an ellipse under a
// non-uniform scale, as the picture it covers is).
#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;

 protected:
  bool ContainsLocal(Vec2 p) const override { return p.SqrLength() <= radius * radius; }
  std::optional<float> EnterLocal(Vec2 o, Vec2 d, float maxT) const override;
};

}  // namespace engine
